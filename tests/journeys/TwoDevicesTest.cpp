// Two devices and one backend, as a study with a lab computer and a tablet runs: random sequences of what
// people do, with faults at this device's requests and restarts, and the invariants checked after each step.
// TOLVANE_TWO_DEVICES_SEEDS sets how many sequences run (12), TOLVANE_TWO_DEVICES_STEPS their length (32),
// and TOLVANE_TWO_DEVICES_SEED replays one sequence, printing each step.
#include "core/model/ParticipantProgressBlockEndItem.h"
#include "core/session/LocalParticipantSession.h"
#include "core/sync/ResourceStore.h"
#include "core/util/LSLHelper.h"
#include "platform/base/Format.h"
#include "platform/records/RecordJson.h"
#include "tests/support/ParticipantSteps.h"
#include "tests/support/ResearcherSteps.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestBackend.h"
#include "tools/devbackend/Backend.h"
#include "tools/devbackend/Documents.h"

#include <gmock/gmock.h>
#include <random>

namespace {

constexpr auto OTHER = "tablet2";

/// What can go wrong with a request: refused, its connection dropped before or after the backend carried it
/// out, or a status-200 page that is not the backend's, before or after.
enum class Fault { Error, Dropped, CarriedOutAndDropped, Unreadable, CarriedOutAndUnreadable };
constexpr Fault FAULTS[] = {Fault::Error, Fault::Dropped, Fault::CarriedOutAndDropped, Fault::Unreadable,
                            Fault::CarriedOutAndUnreadable};
const char* const PARTS[] = {"/participants/login",  "downloadToDevice", "/logout",
                             "saveParticipantState", "PUT /storage",     "/participants/lab1@sample.study",
                             "/sync/login",          "progressrecords"};

enum class Step {
    OtherTakes,
    OtherPlays,
    OtherUploads,
    OtherLetsGo,
    Fetch,
    Release,
    ReleaseCutShort,
    Play,
    LogOut,
    Restart,
    Offline,
};
constexpr Step STEPS[] = {Step::OtherTakes, Step::OtherPlays, Step::OtherUploads,    Step::OtherLetsGo,
                          Step::Fetch,      Step::Release,    Step::ReleaseCutShort, Step::Play,
                          Step::LogOut,     Step::Restart,    Step::Offline};
const char* const STEP_NAMES[] = {
    "other takes",       "other plays", "other uploads", "other lets go", "fetch",  "release",
    "release cut short", "play",        "log out",       "restart",       "offline"};

struct TwoDevices {
    TwoDevices() {
        app.Resize(TestApp::DESKTOP);
        backend.SetParticipant(pid, {{"hasBio", true}, {"hasAccessedSettings", true}});
    }

    // The other device, modelled at the backend: it keeps the rules, and no fault reaches it.
    struct Other {
        bool holds = false;
        QList<Json> log;
    };

    DevBackend::Response Call(const QString& method, const QString& path, const Json& login,
                              const Json& body) {
        return backend.Server().Handle(
            {.method = method,
             .path = "/stable" + path,
             .authorization = DevBackend::Text(login["idToken"], "jwtToken").toUtf8(),
             .body = QByteArray::fromStdString(body.dump())});
    }
    void OtherTakes() {
        if (other.holds)
            return; // it has them, and what it played since
        const auto answer = Call("GET", "/participants/" + pid + "/downloadToDevice/" + OTHER,
                                 backend.ResearcherLogin(), Json::object());
        if (answer.status != 200)
            return;
        other.holds = true;
        other.log.clear();
        for (const Json& item : Json::parse(answer.body.toStdString())["participantprogressrecord"].value(
                 "items", Json::array()))
            other.log << item;
    }
    bool OtherUploads() {
        Json items = Json::array();
        for (const Json& item : other.log)
            items.push_back(item);
        const Json body{{"participantProgressRecord", {{"pid", pid}, {"items", items}}},
                        {"participantBio", Json::object()},
                        {"filesToUploadToS3", Json::array()}};
        return Call("POST", "/participants/" + pid + "/saveParticipantState", backend.SyncLogin(), body)
                   .status == 200;
    }
    void OtherLetsGo() {
        if (OtherUploads() &&
            Call("GET", "/participants/" + pid + "/logout", backend.SyncLogin(), Json::object()).status ==
                200) {
            other.holds = false;
            other.log.clear();
        }
    }

    /// A block that no device has played before, kept where `keep` puts it.
    void Play(const QString& task,
              const std::function<void(const Model::ParticipantProgressBlockEndItem&)>& keep) {
        const QDateTime at = QDateTime(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC).addSecs(60 * played.size());
        const Model::ParticipantProgressBlockEndItem block(pid, "", task, 1, 1, 0,
                                                           at.toString("yyyy-MM-ddTHH:mm:ssZ"));
        played << Records::ToJson(block);
        keep(block);
    }

    QString Holder() { return DevBackend::Text(backend.ParticipantOf(pid), "device"); }
    bool IsStoredHere() { return ResourceStore::ResourceExists(ResourceStore::PARTICIPANT, pid); }
    QList<Json> LogHere() {
        QList<Json> log;
        for (const auto& item : ResourceStore::ProgressOf(pid))
            log << Records::ToJson(item);
        return log;
    }
    QList<Json> LogOnTheBackend() {
        QList<Json> log;
        for (const Json& item : backend.ProgressOf(pid))
            log << item;
        return log;
    }
    static int Count(const QList<Json>& log, const Json& block) {
        // The device's log and the backend may hold an absent list differently: compare the block's stamp.
        return int(std::ranges::count_if(log, [&](const Json& item) {
            return item.value("completedAt", "") == block.value("completedAt", "") &&
                   item.value("task", "") == block.value("task", "");
        }));
    }

    // The editor needs the network: offline it shows only that.
    void Fetch() {
        if (!app.device.online)
            return;
        OpenEditor();
        for (QQuickItem* row : researcher.Rows("Online")) {
            QQuickItem* sync = FindChild(row, "status/sync");
            if (row->objectName() == pid && app.IsShown(sync)) {
                app.Tap(sync); // the rows are built anew
                researcher.Settle();
                app.Advance(2s);
                return;
            }
        }
    }
    /// `runFor` is how long the release may run before the program is killed; it runs to its end without.
    void Release(std::optional<TestApp::Duration> runFor = std::nullopt) {
        if (!app.device.online)
            return;
        OpenEditor();
        const QList<QQuickItem*> rows = researcher.Rows("On Device");
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i]->objectName() == pid) {
                app.Tap(researcher.InRow("On Device", i, "status/sync")); // the rows are built anew
                if (runFor)
                    return app.Advance(*runFor);
                app.Advance(6s);
                researcher.Settle();
                return;
            }
        }
    }
    void OpenEditor() {
        researcher.JumpToEditor(backend.sid);
        researcher.ShowTab("Participants");
        CheckListed();
    }
    /// Stored here, they are on the list of this device; held for it, on the online list with its fetch.
    void CheckListed() {
        const auto rowOf = [&](const QString& list) -> QQuickItem* {
            for (QQuickItem* row : researcher.Rows(list)) {
                if (row->objectName() == pid)
                    return row;
            }
            return nullptr;
        };
        if (IsStoredHere())
            EXPECT_TRUE(rowOf("On Device")) << "stored here, but not on this device's list";
        else if (Holder() == LSLHelper::StreamName())
            EXPECT_TRUE(rowOf("Online") && app.IsShown(FindChild(rowOf("Online"), "status/sync")))
                << "held for this device, but nowhere to fetch";
    }
    /// Through the login form; only a participant whom this device holds gets in.
    void PlayHere() {
        app.Open("ParticipantLogin");
        steps.Settle();
        steps.LogIn(pid, backend.password);
        app.Advance(2s);
        steps.Settle();
        if (app.Scene() == "ParticipantLogin")
            return;
        EXPECT_EQ(Holder(), LSLHelper::StreamName()) << "played here while " << Holder() << " holds them";
        Play("Breathe",
             [&](const auto& block) { ResourceStore::SerializeParticipantProgressBlockEndItem(pid, block); });
    }
    void LogOutHere() {
        if (!app.Get<LocalParticipantSession>()->CurrentParticipant())
            return;
        app.Open("AssessmentPortal");
        steps.Settle();
        if (app.Scene() != "AssessmentPortal")
            return;
        app.Tap("Chrome/Menu");
        app.Advance(300ms);
        app.Tap("Actions/Logout");
        app.Advance(8s);
        steps.Settle();
    }
    void Restart() {
        steps.StartApp();
        app.Advance(2s);
        steps.Settle();
    }

    void Inflict(Fault fault, const QString& part) {
        switch (fault) {
        case Fault::Error: return backend.Fail(part);
        case Fault::Dropped: return backend.Answer(part, 0);
        case Fault::CarriedOutAndDropped: return backend.AnswerAfter(part, 0);
        case Fault::Unreadable: return backend.Answer(part, 200, "<html>sign in to the network</html>");
        case Fault::CarriedOutAndUnreadable: return backend.AnswerAfter(part, 200, "<html>sign in</html>");
        }
    }

    /// After every step.
    void CheckInvariants(const QString& where) {
        const QList<Json> here = IsStoredHere() ? LogHere() : QList<Json>();
        const QList<Json> onTheBackend = LogOnTheBackend();
        const QString holder = Holder();
        for (const Json& block : played) {
            const bool isKept = Count(onTheBackend, block) > 0 || Count(here, block) > 0 ||
                                (other.holds && holder == OTHER && Count(other.log, block) > 0);
            EXPECT_TRUE(isKept) << where.toStdString() << ": lost " << block.dump();
        }
        for (const auto& [name, log] :
             {std::pair{"the backend", onTheBackend}, std::pair{"this device", here}}) {
            for (const Json& block : log)
                EXPECT_LE(Count(log, block), 1)
                    << where.toStdString() << ": twice on " << name << " " << block.dump();
        }
        EXPECT_TRUE(holder != OTHER || other.holds) << where.toStdString();
    }

    /// Heals everything, lets the other device go, and moves everything here to the backend.
    void Settle(const QString& where) {
        backend.Heal();
        app.device.online = true;
        if (other.holds)
            OtherLetsGo();
        for (int round = 0; round < 3 && IsStoredHere(); ++round) {
            Fetch();
            Release();
        }
        EXPECT_FALSE(IsStoredHere()) << where.toStdString() << ": still on this device";
        const QList<Json> onTheBackend = LogOnTheBackend();
        for (const Json& block : played)
            EXPECT_EQ(Count(onTheBackend, block), 1) << where.toStdString() << ": " << block.dump();
    }

    void RunSequence(unsigned seed, int length, bool verbose) {
        std::mt19937 random(seed);
        const auto pick = [&](int count) {
            return int(std::uniform_int_distribution<>(0, count - 1)(random));
        };
        QString trail = Format("seed {0}:", int(seed));
        for (int i = 0; i < length && !testing::Test::HasFailure(); ++i) {
            const Step step = STEPS[pick(int(std::size(STEPS)))];
            QString faults;
            const int count = pick(3); // up to two faults in one step
            for (int f = 0; f < count && int(step) >= int(Step::Fetch); ++f) {
                const Fault fault = FAULTS[pick(int(std::size(FAULTS)))];
                const QString part = PARTS[pick(int(std::size(PARTS)))];
                Inflict(fault, part);
                faults += Format(" [{0} {1}]", int(fault), part);
            }
            trail += Format(" {0}{1};", STEP_NAMES[int(step)], faults);
            if (verbose)
                std::cerr << "step " << i << " " << STEP_NAMES[int(step)] << faults.toStdString()
                          << std::endl;
            switch (step) {
            case Step::OtherTakes: OtherTakes(); break;
            case Step::OtherPlays:
                if (other.holds)
                    Play("Relax", [&](const auto& block) { other.log << Records::ToJson(block); });
                break;
            case Step::OtherUploads:
                if (other.holds)
                    OtherUploads();
                break;
            case Step::OtherLetsGo:
                if (other.holds)
                    OtherLetsGo();
                break;
            case Step::Fetch: Fetch(); break;
            case Step::Release: Release(); break;
            case Step::ReleaseCutShort:
                Release(TestApp::Duration(10 * pick(150)));
                Restart();
                break;
            case Step::Play: PlayHere(); break;
            case Step::LogOut: LogOutHere(); break;
            case Step::Restart: Restart(); break;
            case Step::Offline: app.device.online = false; break;
            }
            backend.Heal();
            if (step != Step::Offline)
                app.device.online = true;
            CheckInvariants(trail);
            ++stepsRun;
        }
        Settle(trail);
    }

    TestApp app;
    TestBackend backend;
    ParticipantSteps steps{app};
    ResearcherSteps researcher{app, backend};
    const QString pid = backend.pids[0];
    Other other;
    QList<Json> played;
    int stepsRun = 0;
};

} // namespace

// Each sequence starts afresh: a new device, a new backend.
struct TwoDevicesSequence : testing::TestWithParam<unsigned> {};

TEST_P(TwoDevicesSequence, NoBlockIsLostOrDoubledAndNobodyPlaysWhereAnotherDeviceHoldsThem) {
    const int length = qEnvironmentVariableIsSet("TOLVANE_TWO_DEVICES_STEPS")
                           ? qEnvironmentVariableIntValue("TOLVANE_TWO_DEVICES_STEPS")
                           : 32;
    const bool isReplay = qEnvironmentVariableIsSet("TOLVANE_TWO_DEVICES_SEED");
    const unsigned seed =
        isReplay ? unsigned(qEnvironmentVariableIntValue("TOLVANE_TWO_DEVICES_SEED")) : GetParam();
    if (isReplay && GetParam() != 0)
        GTEST_SKIP() << "replaying one sequence";
    TwoDevices run;
    run.RunSequence(seed, length, isReplay);
    RecordProperty("steps", run.stepsRun);
}

static std::vector<unsigned> Seeds() {
    const int count = qEnvironmentVariableIsSet("TOLVANE_TWO_DEVICES_SEEDS")
                          ? qEnvironmentVariableIntValue("TOLVANE_TWO_DEVICES_SEEDS")
                          : 12;
    std::vector<unsigned> seeds(std::max(count, 1));
    std::iota(seeds.begin(), seeds.end(), 0u);
    return seeds;
}
INSTANTIATE_TEST_SUITE_P(Seeds, TwoDevicesSequence, testing::ValuesIn(Seeds()));
