// SIGKILL at random moments. The backend and the data folder belong to this process, and outlive each victim.
// The seed fixes what each kill aims at; the very instruction it lands on is up to the scheduler.
#include "core/model/ParticipantProgressRecord.h"
#include "core/sync/ResourceStore.h"
#include "platform/base/Format.h"
#include "tests/journeys/Ledger.h"
#include "tests/journeys/Victim.h"
#include "tools/devbackend/Backend.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

namespace {

constexpr int DEVICES = 4; // each is a test of its own, so that they run side by side
constexpr int AIMS = 7;
constexpr int KILLS_BY_DEFAULT = 2 * AIMS;

// Flushes and real time of a phase, as measured on a development build: start-up 2 to 4 flushes in 200 to
// 340 ms, a login 4 to 12 in 40 to 130 ms, a form's save 4 to 8 in 50 to 100 ms. A phase left before its
// kill ends the victim wherever it has got to.
constexpr int START_FLUSHES = 4;
constexpr auto START_TIME = 300ms;
constexpr int LOGIN_FLUSHES = 8;
constexpr auto LOGIN_TIME = 60ms;
constexpr int FORM_FLUSHES = 4;
constexpr auto FORM_TIME = 70ms;
// A download stores the study, then the merged progress, then the participant: a flush of each file before
// its rename and one of the folder after it.
constexpr int DOWNLOAD_FLUSHES = 6;

constexpr auto SCHEDULE = R"({"name": "Default",
    "assessmentGroups": [
        {"title": "Before", "scheduleOption": 1, "assessments": [{"title": "Middle Fish II"}]},
        {"title": "After", "scheduleOption": 2, "assessments": [{"title": "Lucky Door II"}]}],
    "trainingGroups": {"items": [{"trainings": [{"title": "Breathe", "sessionMinutes": 1}]}]}})";

class Kills : public testing::TestWithParam<int> {
protected:
    /// The victim dies after so many markers, inside that flush, or soon after so many calls of an upload.
    /// With a phase it is steered there, and dies inside that phase's flush or so long after entering it.
    struct Aim {
        int markers = INT_MAX;
        int sync = 0;
        int uploadCalls = INT_MAX;
        QString phase;
        std::chrono::microseconds afterEntering{0};
    };

    void SetUp() override {
        if (qEnvironmentVariableIsSet(Victim::VARIABLE))
            return;
        sandbox.emplace();
        backend.emplace();
        ledger.emplace(*sandbox, *backend);
        pids = backend->AddStudy("my.study", Json::parse(SCHEDULE), 0);
    }

    int Draw(int most) { return 1 + int(luck() % most); }

    /// Inside one of the phase's flushes, or at some time after it has begun.
    Aim InPhase(const char* name, int flushes, std::chrono::microseconds length) {
        if (luck() % 2)
            return {.sync = Draw(flushes), .phase = name};
        return {.phase = name, .afterEntering = std::chrono::microseconds(Draw(int(length.count())))};
    }

    /// The kills go round the places where a file may be lost.
    Aim NextAim(int kill) {
        switch (kill % AIMS) {
        case 0: return {.sync = Draw(24)};
        case 1: return {.uploadCalls = Draw(5)};
        case 2: return {.markers = Draw(500)};
        case 3: return InPhase("start", START_FLUSHES, START_TIME);
        case 4: return InPhase("login", LOGIN_FLUSHES, LOGIN_TIME);
        case 5: return InPhase("form", FORM_FLUSHES, FORM_TIME);
        // An online login of a participant whose record is gone and whose unsent blocks are on the device.
        default: return {.sync = Draw(DOWNLOAD_FLUSHES), .phase = "download"};
        }
    }

    void Start(QProcess& victim, const Aim& aim) {
        constexpr int SPARE_LOGINS = 4;
        pids << backend->AddLogins("my.study", "lab", finished + SPARE_LOGINS - int(pids.size()));
        const Victim::Orders orders{.dataFolder = sandbox->device.DataFolder(),
                                    .backendUrl = backend->Server().BaseUrl(),
                                    .pids = pids.mid(finished),
                                    .password = backend->password,
                                    .life = life + 10 * GetParam(),
                                    .fatalSync = aim.sync,
                                    .fatalPhase = aim.sync ? aim.phase : QString(),
                                    .steer = aim.phase == "start" ? QString() : aim.phase};
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(Victim::VARIABLE, QString::fromStdString(Records::ToJson(orders).dump()));
        environment.insert("TMPDIR", leftovers.path());
        victim.setProcessEnvironment(environment);
        victim.setProcessChannelMode(QProcess::MergedChannels);
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        victim.start(QCoreApplication::applicationFilePath(),
                     {Format("--gtest_filter={0}.{1}", test->test_suite_name(), test->name())});
        phase = "start";
        flushedInDownload.clear();
        markers = 0;
        complaints.clear();
        backend->calls.clear();
    }

    void Listen(QProcess& victim) {
        while (victim.canReadLine()) {
            const QByteArray line = victim.readLine();
            const Json report = Json::parse(line.toStdString(), nullptr, /*allow_exceptions*/ false);
            if (!report.is_array())
                complaints += line;
            else if (report[0] == "phase")
                EnterPhase(report[1].get<QString>(),
                           report.size() > 2 ? report[2].get<QString>() : QString());
            else if (report[0] == "marker")
                ++markers;
            else if (report[0] == "block")
                ledger->AddBlock(report[1].get<QString>(), report[2].get<QString>());
            else if (report[0] == "file")
                ledger->AddFile(report[1].get<QString>(), report[2].get<QString>(),
                                report[3].get<QString>().toUtf8());
            else if (report[0] == "finished")
                ++finished;
        }
    }

    void EnterPhase(const QString& next, const QString& flushed) {
        if (next == "saving" && phase != "saving") {
            savingIn = phase;
            if (phase == "download")
                flushedInDownload << flushed;
        }
        phase = next;
    }

    /// Where the latest victim died: its phase, and for a flush the phase that it flushed in.
    QString Place() const {
        if (phase != "saving")
            return phase;
        return savingIn == "download" ? "saving in download, " + StepOfDownload() : "saving in " + savingIn;
    }

    /// The download's flushes come first in its phase. Each file is written beside its name, as
    /// ".<name>.part".
    QString StepOfDownload() const {
        const qsizetype count = flushedInDownload.size();
        if (count > DOWNLOAD_FLUSHES)
            return "after the store";
        const bool isFolder = !flushedInDownload.last().startsWith('.');
        const QString file = flushedInDownload.value(count - (isFolder ? 2 : 1));
        const QString what = file.startsWith(".pr")  ? "progress"
                             : file.startsWith(".p") ? "participant"
                             : file.startsWith(".s") ? "study"
                                                     : file;
        return (isFolder ? "renaming the " : "writing the ") + what;
    }

    /// The blocks of the device's log that the backend lacks: those that a download merges in.
    int OnlyOnTheDevice(const QString& pid) const {
        const Json answer{{"items", backend->ProgressOf(pid)}};
        const auto backendsBlocks = Model::ParticipantProgressRecord::ParseReadResponse(answer).items;
        return int(ResourceStore::MergedProgress(pid, backendsBlocks).size() - backendsBlocks.size());
    }

    /// Runs one victim until `isDue`, or until it dies in its flush.
    void RunAndKill(const Aim& aim, const std::function<bool()>& isDue) {
        QProcess victim;
        Start(victim, aim);
        const QDeadlineTimer deadline(5min);
        for (; victim.state() != QProcess::NotRunning && !isDue() && !deadline.hasExpired();
             QThread::usleep(100)) {
            QCoreApplication::processEvents();
            Listen(victim);
        }
        victim.kill();
        victim.waitForFinished();
        Listen(victim);
        QCoreApplication::processEvents(); // a request that was already on its way
        ++life;

        ASSERT_FALSE(deadline.hasExpired()) << "stuck in " << phase << '\n' << complaints;
        ASSERT_TRUE(victim.exitStatus() == QProcess::CrashExit && victim.exitCode() == SIGKILL) << complaints;
        ASSERT_FALSE(complaints.contains("Failure")) << complaints;
        ASSERT_EQ(ledger->Audit(pids), QStringList()) << "lost with kill " << life << ", in " << phase;
    }

    void Kill(const Aim& aim) {
        const QRegularExpression ofUpload("^PUT |/saveParticipantState|/logout");
        const std::chrono::microseconds delay(Draw(aim.uploadCalls == INT_MAX ? 3000 : 40000));
        QDeadlineTimer fuse(QDeadlineTimer::Forever, Qt::PreciseTimer);
        bool entered = false;
        RunAndKill(aim, [&] {
            if (!aim.phase.isEmpty()) {
                const bool inside = (phase == "saving" ? savingIn : phase) == aim.phase;
                if (inside && !std::exchange(entered, true) && aim.afterEntering.count())
                    fuse.setRemainingTime(aim.afterEntering, Qt::PreciseTimer);
                // A phase left without the kill it was aimed at: the victim dies wherever it has got to.
                if (entered && !inside)
                    return true;
            } else if (fuse.isForever() && (markers >= aim.markers ||
                                            backend->calls.filter(ofUpload).size() >= aim.uploadCalls)) {
                fuse.setRemainingTime(delay, Qt::PreciseTimer);
            }
            return fuse.hasExpired();
        });
        if (aim.phase == "download") {
            const int unsent = OnlyOnTheDevice(pids[finished]);
            EXPECT_GT(unsent, 0) << "the download had nothing of the device's to merge";
            unsentAtDownloads += unsent;
        }
    }

    std::optional<Sandbox> sandbox;
    std::optional<TestBackend> backend;
    std::optional<Ledger> ledger;
    QTemporaryDir leftovers; ///< a victim cannot tidy up
    std::mt19937 luck{unsigned(GetParam())};
    QStringList pids;
    int finished = 0; ///< how many of them
    int life = 0;
    int unsentAtDownloads = 0; ///< the blocks only on the device when a download was killed, summed

    // Of the latest victim.
    QString phase;
    QString savingIn;
    QStringList flushedInDownload;
    int markers = 0;
    QString complaints;
};

} // namespace

TEST_P(Kills, TheAppStartsAgainWithNothingLost) {
    if (!sandbox)
        return Victim::Live(
            Records::FromJson<Victim::Orders>(Json::parse(qgetenv(Victim::VARIABLE).toStdString())));

    const int total = qEnvironmentVariableIsSet("TOLVANE_KILLS")
                          ? qEnvironmentVariableIntValue("TOLVANE_KILLS")
                          : KILLS_BY_DEFAULT;
    QElapsedTimer timer;
    timer.start();
    QMap<QString, int> kills;
    for (int kill = GetParam(); kill < total; kill += DEVICES) {
        ASSERT_NO_FATAL_FAILURE(Kill(NextAim(kill)));
        ++kills[Place()];
    }

    // One more run, in which the participant gets to the end of the study.
    const int last = finished;
    ASSERT_NO_FATAL_FAILURE(RunAndKill({}, [&] { return finished > last; }));
    for (const QString& pid : pids.first(last + 1)) {
        constexpr int BLOCKS_OF_THE_STUDY = 2 + 1 + 3;
        EXPECT_EQ(backend->ProgressOf(pid).size(), BLOCKS_OF_THE_STUDY) << pid;
        EXPECT_EQ(backend->BioOf(pid)["lastName"], "Byron") << pid;
        EXPECT_EQ(sandbox->List("user", pid.section('@', 0, 0) + "_*"), QStringList());
    }
    QStringList places;
    for (const auto& [place, count] : kills.asKeyValueRange())
        places << Format("{0} {1}", count, place);
    std::cout << Format("kills: {0}; kept: {1} blocks and {2} files of {3} participants, {4} blocks only on "
                        "the device at the killed downloads; lost: none; {5} s\n",
                        places.join(", "), ledger->Blocks(), ledger->Files(), last + 1, unsentAtDownloads,
                        timer.elapsed() / 1000);
}

INSTANTIATE_TEST_SUITE_P(Device, Kills, testing::Range(0, DEVICES));
