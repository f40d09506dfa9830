#include "tests/journeys/Victim.h"

#include "core/api/BaseUrls.h"
#include "core/catalogue/ConfigUtils.h"
#include "core/session/Session.h"
#include "core/sync/SyncManager.h"
#include "core/util/LSLHelper.h"
#include "tasks/markers/MarkerInlet.h"
#include "tests/support/ParticipantSteps.h"

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

void Report(const Json& line) {
    std::cout << line.dump() << std::endl;
}

class Life : public QObject {
public:
    explicit Life(const Victim::Orders& orders) : orders(orders), luck(orders.life) {
        QDir(app.device.DataFolder()).removeRecursively();
        QFile::link(orders.dataFolder, app.device.DataFolder());
        for (const char* setting : API::BaseUrls::SETTINGS)
            app.settings.Override(setting, orders.backendUrl);
        app.clock.Advance(orders.life * 6h);
        current = this;
        startTimer(0);
    }
    ~Life() override { current = nullptr; }

    void Run() {
        steps.StartApp();
        connect(app.Get<MarkerInlet>(), &MarkerInlet::OnData, this, [] { Report({"marker"}); });
        for (const QString& next : orders.pids) {
            pid = next;
            while (!TakeStep() && !testing::Test::HasFailure()) {
            }
            Report({"finished"});
        }
    }

    void WillSync(int file) {
        const bool counts = orders.fatalPhase.isEmpty() || orders.fatalPhase.toStdString() == phase;
        // A folder is flushed after a rename in it, a file before.
        Report({"phase", "saving",
                QFileInfo(QFile::symLinkTarget(Format("/proc/self/fd/{0}", file))).fileName()});
        if (counts && ++syncs == orders.fatalSync)
            raise(SIGKILL);
    }
    void DidSync() const { Report({"phase", phase}); }

    static inline Life* current = nullptr;

private:
    /// Runs between steps, and so also while the app starts, which can lead straight into an upload.
    void timerEvent(QTimerEvent*) override {
        if (!sync && app.application) {
            sync = app.Get<SyncManager>();
            connect(sync, &SyncManager::OnSyncUploadStart, this, [this] { Enter("upload"); });
        }
        // On virtual time the pauses of an upload would be too short for a kill to land in.
        if (phase == "upload")
            usleep(200);
    }

    void Enter(const char* next) {
        phase = next;
        Report({"phase", phase});
    }

    /// True when the participant has finished the study.
    bool TakeStep() {
        if (app.Scene() == "SessionComplete") {
            steps.PlaySession();
            Enter("start");
            const bool wasFinal = app.ShowsText("last session");
            steps.LeaveSession();
            return wasFinal;
        }
        if (app.Scene() == "ParticipantLogin") {
            Enter(std::exchange(halfLoggedOut, false) ? "download" : "login");
            steps.LogIn(pid, orders.password);
            EXPECT_NE(app.Scene(), "ParticipantLogin") << pid << " was not let in";
        } else if (app.Scene() == "ParticipantBio") {
            Enter("form");
            steps.FillInBiography();
        } else if (app.Scene() == "ParticipantSettings") {
            Enter("form");
            steps.FillInSettings();
        } else if (Steer("login")) {
            steps.LogOut();
            Enter("start");
        } else if (Steer("form")) {
            app.Tap("Chrome/Menu");
            app.Advance(300ms);
            app.Tap("Actions/Settings");
            app.WaitForScene("ParticipantSettings");
            steps.Settle();
        } else if (luck() % 4 == 0) {
            steps.LogOut();
            Enter("start");
        } else {
            EXPECT_FALSE(app.IsShown("ReplayFailed"));
            Play(steps.OpenTasks().value(0));
        }
        return false;
    }

    /// Leaves the block that has just ended with the participant's record gone and their log kept, as a
    /// logout cut short between its deletions leaves them, but with no upload before: the log holds blocks
    /// that the backend lacks, and the next login, online, must merge the two.
    void LeaveHalfWay() {
        app.Get<Session>()->participantSession->LogoutCurrentParticipant(/*forget*/ true);
        SyncManager::DeleteResource(SyncManager::PARTICIPANT, pid);
        app.Open("ParticipantLogin");
        steps.Settle();
        halfLoggedOut = true;
    }

    /// True once, when the orders steer towards `towards`.
    bool Steer(const char* towards) { return orders.steer == towards && !std::exchange(steered, true); }

    /// A block is finished once its results are on the screen; a training's, once it has been left.
    void Play(const QString& title) {
        Enter("play");
        steps.OpenTile(title);
        const QString task = app.Scene();
        if (ConfigUtils::GetInstanceForGame(title).IsTraining()) {
            steps.player.PlayTask();
            ReportBlock(task);
        }
        while (app.Scene() == task) {
            steps.player.PlayBlock();
            if (app.Scene() != task)
                break;
            ReportBlock(task);
            if (Steer("download"))
                return LeaveHalfWay();
            app.Tap("State/BlockComplete/Dialog Buttons/Ok");
        }
        steps.Settle();
    }

    void ReportBlock(const QString& task) const {
        Report({"block", pid, task});
        for (const QString& name : app.List("user", LSLHelper::PrefixFor(pid) + "_*"))
            Report({"file", pid, name, QString(app.Read("user/" + name))});
    }

    const Victim::Orders orders;
    std::mt19937 luck;
    TestApp app;
    ParticipantSteps steps{app};
    QPointer<SyncManager> sync;
    QString pid;
    std::string phase = "start";
    int syncs = 0;
    bool steered = false;
    bool halfLoggedOut = false;
};

} // namespace

// Stands before the C library's. A save flushes between its write and its rename, and again after the rename,
// so a kill in here lands in the middle of a save.
extern "C" int fsync(int file) {
    if (Life::current)
        Life::current->WillSync(file);
    const int result = int(syscall(SYS_fsync, file));
    if (Life::current)
        Life::current->DidSync();
    return result;
}

void Victim::Live(const Orders& orders) {
    Life(orders).Run();
}
