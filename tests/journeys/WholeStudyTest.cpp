// A study of all tasks, from its creation to the researcher's download, played by a team on two devices.
#include "core/catalogue/ConfigUtils.h"
#include "core/catalogue/TaskRegistry.h"
#include "core/util/LSLHelper.h"
#include "tests/support/ParticipantSteps.h"
#include "tests/support/ResearcherSteps.h"
#include "tests/support/SummaryRebuild.h"

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace {

using enum Model::AssessmentGroup::SchedulingOptions;

const QString RESEARCHER = "marie@example.org", PASSPHRASE = "long enough";
// SITTINGS expects the early pair of times before each of the first three sittings and the late
// one before the last three, which mirrors the two runs of 3 in PLAN's reminders. Change one and
// the other must follow.
const QStringList EARLY_REMINDERS{"08:15", "18:30"}, LATE_REMINDERS{"20:00"};

// Every lock lasts a day or more, so that each reminder falls due within it.
const StudyPlan PLAN{
    .sid = "whole.study",
    .sessions = {{{{"Breathe", 1}, {"Mind Log"}, {"Reflect"}}, {24, 0}},
                 {{{"Relax", 1}, {"Breathe Deep", 2.5}, {"Two Tap Plus", 1}, {"Gratitude"}}, {25, 30}},
                 {{{"Breathe II", 1}, {"Mind Log I"}, {"Breathe", 1}}, {24, 45}}},
    .groups =
        {{"Baseline", {"Rest", "Middle Fish", "Lost Star", "Two Tap", "Lion Cage"}, BeforeAllTraining},
         {"Midway", {"Go Green", "Face Off", "Lucky Door", "Go Wait"}, AfterXTrainingSessions, 2, {30, 0}},
         {"Follow-up",
          {"Middle Fish II", "Lost Star II", "Lucky Door II", "Face Off II", "Go Wait II"},
          AfterAllTraining,
          0,
          {48, 0}}},
    .reminders = {{EARLY_REMINDERS, 3}, {LATE_REMINDERS, 3}},
};

/// What a participant should meet.
struct Sitting {
    Sitting(const StudyPlan::Group& group, QStringList reminders)
        : tasks(group.assessments), lock(group.lock), reminders(std::move(reminders)) {}
    Sitting(const StudyPlan::Sitting& session, QStringList reminders)
        : lock(session.lock), reminders(std::move(reminders)) {
        // Only the titles are kept, in plan order, because Play finds a task by its title.
        for (const auto& training : session.trainings)
            tasks << training.title;
    }

    QStringList tasks;
    // Waited out before this sitting, counted from the end of the one before. The first sitting's
    // lock is not used, since session 1 enters by logging in.
    StudyPlan::Lock lock;
    QStringList reminders;
};

// The order in which the app should open them: Baseline, two training sessions, Midway (due after
// 2 sessions), the third training session, Follow-up. Sit picks an entry by session number minus
// one, so session 4 is Midway.
const QList<Sitting> SITTINGS{{PLAN.groups[0], EARLY_REMINDERS},   {PLAN.sessions[0], EARLY_REMINDERS},
                              {PLAN.sessions[1], EARLY_REMINDERS}, {PLAN.groups[1], LATE_REMINDERS},
                              {PLAN.sessions[2], LATE_REMINDERS},  {PLAN.groups[2], LATE_REMINDERS}};

struct Member {
    QString name;
    QString pid;
    // Counted from 1. The device goes offline after entering this session and comes back online at
    // the next StartOn.
    int offlineSession;
    // Play removes a title from these lists when it acts on it, so each entry causes one quit.
    // Augusta quits in her first "Breathe" but plays the second, three sessions later, to its end.
    QStringList quitsInABlockOf;
    QStringList quitsAfterABlockOf;

    QString password;
    // The wall time at which the member's last sitting was completed. The next lock is counted
    // from it, and StartOn sets the clock back to it.
    QDateTime stoppedAt;
    // The latest content seen of each file, by name. It outlives the files themselves, which leave
    // the device on upload, and so is what the backend and the download are compared with.
    DataFiles written; ///< on the member's device
};

struct WholeStudy : testing::Test {
    WholeStudy() {
        // Every fourth answer is wrong, some are too slow, and few fall on a whole millisecond.
        player.isRight = [this](int answer) {
            // Response times run from 150 to 849 ms. Answer 20 gives 20 * 37 % 700 = 40, so 190
            // ms; it is wrong, not typed, and comes after an extra 460 µs.
            player.responseTime = 150ms + answer * 37 % 700 * 1ms;
            // Three and four share no factor, so right and wrong answers both occur with and
            // without the keyboard: answer 12 is wrong and typed, answer 4 is wrong and not typed.
            player.usesKeyboard = answer % 3 == 0;
            app.clock.Advance(answer * 173 % 1000 * 1us);
            return answer % 4 != 0;
        };
    }

    // The machine, the network and the clock are set before the app starts, so that its startup
    // already sees them. Going online here also ends an offline sitting.
    void StartOn(const QString& machine, const QDateTime& time) {
        app.device.Become(machine);
        app.device.online = true;
        app.clock.SetWall(time);
        steps.StartApp();
    }

    void CreateStudy() {
        StartOn("office", app.clock.Wall());
        researcher.OpenLogin();
        researcher.SignUp(RESEARCHER, PASSPHRASE);
        researcher.LogIn(RESEARCHER, PASSPHRASE);
        researcher.CreateStudy(PLAN);
        researcher.AddSite("home");
        researcher.GenerateLogins(2);
        for (Member& member : team) {
            member.password = researcher.CopyPassword(member.pid);
            // The first sitting begins an hour after the study is made, since StartOn takes this
            // as the current time.
            member.stoppedAt = app.clock.Wall().addSecs(3600);
        }
        // Play has Grace wait for Augusta's post in "Reflect", which relies on the two being in
        // one team.
        researcher.FormTeam("home", "1, 2");
        researcher.SaveAndClose();
    }

    /// Leaves the app running. Returns the times of the reminders that it shows.
    QSet<QString> IdleUntil(const QDateTime& end) {
        // A set, because a long lock shows the same time on more than one day: 48 hours bring
        // 20:00 twice.
        QSet<QString> times;
        while (app.clock.Wall() < end) {
            // One second back, so that the jump and the second of running after it make an even
            // half hour: from 10:00:00 to 10:29:59, then on to 10:30:00.
            const QDateTime from = app.clock.Wall().addSecs(-1);
            // The cap keeps the last jump from passing the end, which would open a lock too early
            // for the caller's next check.
            app.clock.SetWall(std::min(from.addSecs(1800), end));
            app.Advance(1s);
            for (const Notification& reminder : std::exchange(app.device.notifications, {})) {
                const QDateTime due(reminder.date, reminder.time);
                // A reminder must fall due within the step just taken. One for 08:15 passes in the
                // step that ends at 08:30, but fails if it turns up a step earlier or later.
                EXPECT_TRUE(from <= due && due <= app.clock.Wall()) << due.toString();
                EXPECT_EQ(reminder.text, "Please complete your whole.study session.");
                times << reminder.time.toString("HH:mm");
            }
        }
        return times;
    }

    // Checks both sides of the lock: the reminders shown while it holds, a refusal shortly before
    // it opens, and entry once it has. A lock of 25 h 30 min ends 91800 seconds after stoppedAt.
    void WaitOutTheLock(const Member& member, const Sitting& sitting) {
        const QDateTime opens =
            member.stoppedAt.addSecs(3600 * sitting.lock.hours + 60 * sitting.lock.minutes);
        // Drops what was shown before the wait, so that the comparison below sees this lock's
        // reminders alone.
        app.device.notifications.clear();
        // Stopping 150 seconds short leaves some slack: the message still says 2 min while the app
        // settles, as long as at least 120 seconds remain.
        EXPECT_THAT(IdleUntil(opens.addSecs(-150)), UnorderedElementsAreArray(sitting.reminders));
        app.Tap("ContinueAs");
        steps.Settle();
        EXPECT_EQ(app.TextOf("ResponseError").simplified(),
                  "It's too early for your next session. It opens in 0 d 0 h 2 min.");
        IdleUntil(opens);
        app.Tap("ContinueAs");
        steps.Settle();
    }

    /// An upload deletes the files, so this looks before one can begin.
    void NoteFiles(Member& member) const {
        for (const QString& name : app.List("user")) {
            const QByteArray bytes = app.Read("user/" + name);
            // Files may only grow. A name seen for the first time has an empty entry in `written`,
            // which any content starts with.
            EXPECT_TRUE(bytes.startsWith(member.written[name]))
                << name << " lost lines, or its name was reused";
            member.written[name] = bytes;
        }
    }

    // Plays one task to its end, through at most one quit of each kind. After a quit the app is
    // restarted and Play calls itself; the title has left its list by then, so the recursion ends
    // in the branch that plays on.
    void Play(Member& member, const QString& title) {
        SCOPED_TRACE(title);
        // Exactly one task may be open, so this also checks the order of tasks and that a task
        // broken off is offered again.
        ASSERT_EQ(steps.OpenTasks(), QStringList{title});
        steps.OpenTile(title);
        if (member.quitsInABlockOf.removeOne(title)) {
            // Stops once 13 more markers have arrived than there were at this point, which is
            // meant to be inside a block.
            player.PlayUntil(
                [this, before = player.markers.size()] { return player.markers.size() > before + 12; });
        } else if (member.quitsAfterABlockOf.removeOne(title)) {
            player.PlayBlock();
        } else {
            // Augusta sits each session before Grace, and both are online in the one with
            // "Reflect", so her post can already be there.
            if (title == "Reflect" && &member == &team[1])
                app.WaitFor([this] { return app.ShowsText(team[0].name); }, 5s, "the teammate's post");
            player.PlayTask();
            NoteFiles(member);
            return steps.Settle();
        }
        NoteFiles(member);
        steps.StartApp();
        Play(member, title);
    }

    void Sit(Member& member, int session) {
        SCOPED_TRACE(Format("{0}, session {1}", member.name, session));
        const Sitting& sitting = SITTINGS[session - 1];
        // The two live through the same days, so the clock goes back when the test turns to the other.
        StartOn(member.name + "s-tablet", member.stoppedAt);
        if (session == 1)
            steps.Enter(member.pid, member.password, member.name);
        else
            WaitOutTheLock(member, sitting);
        // The restart makes the app begin the sitting without a network, after an entry that had
        // one.
        if (session == member.offlineSession) {
            app.device.online = false;
            steps.StartApp();
        }

        // Forgets the calls made while entering, so that the offline check at the end covers just
        // the tasks and the leaving.
        backend.calls.clear();
        for (const QString& title : sitting.tasks)
            ASSERT_NO_FATAL_FAILURE(Play(member, title));
        ASSERT_EQ(app.Scene(), "SessionComplete");
        // Taken before the closing scene is played, because the next lock counts from the
        // completion of the last task.
        member.stoppedAt = app.clock.Wall();
        steps.PlaySession();
        steps.LeaveSession();
        // Online, leaving must have uploaded and removed every file. Offline, nothing may have
        // reached the backend; those files go out in a later sitting.
        if (app.device.online)
            EXPECT_THAT(app.List("user"), IsEmpty());
        else
            EXPECT_THAT(backend.calls, IsEmpty());
    }

    // After the last session there is nothing to continue, and a whole further day, which passes
    // each reminder time, must stay silent.
    void ExpectTheDeviceToHaveLetGo(const Member& member) {
        StartOn(member.name + "s-tablet", member.stoppedAt);
        EXPECT_FALSE(app.IsShown("ContinueAs"));
        app.device.notifications.clear();
        EXPECT_THAT(IdleUntil(member.stoppedAt.addDays(1)), IsEmpty());
    }

    void ExpectEveryBlockOnce(const Member& member) const {
        QStringList expected, recorded;
        for (const Sitting& sitting : SITTINGS) {
            for (const QString& title : sitting.tasks) {
                const ITaskConfig& config = ConfigUtils::GetInstanceForGame(title);
                // Practice counts as block 0. With a BlockCount of 3, a task with practice gives
                // blocks 0 to 3, one without gives 1 to 3.
                for (int block = config.HasPractice() ? 0 : 1; block <= config.BlockCount(); ++block)
                    expected << Format("{0} {1}", TaskRegistry::GameName(title), block);
            }
        }
        for (const Json& record : backend.ProgressOf(member.pid))
            recorded << Format("{0} {1}", record["task"].get<QString>(), record["block"].get<int>());
        // Compares lists, not sets, so a block recorded twice after a quit, lost while offline or
        // out of order fails.
        EXPECT_EQ(recorded, expected);
    }

    void ExpectTheDownloadToHoldWhatWasWritten(const Member& member) {
        researcher.DownloadFiles(member.pid);
        EXPECT_THAT(backend.Files(member.pid), UnorderedElementsAreArray(member.written.keys()));
        EXPECT_THAT(app.List("user", LSLHelper::PrefixFor(member.pid) + '*'),
                    UnorderedElementsAreArray(member.written.keys()));
        for (const auto [name, bytes] : member.written.asKeyValueRange()) {
            // Two line ends mean a header and at least one row.
            EXPECT_GE(bytes.count('\n'), 2) << name << " holds no data";
            EXPECT_TRUE(backend.File(member.pid, name) == bytes) << name << " differs on the backend";
            EXPECT_TRUE(app.Read("user/" + name) == bytes) << name << " differs in the download";
        }
    }

    void ExpectTheLogsToGiveTheSummaries(const Member& member) const {
        DataFiles expected = member.written;
        expected.removeIf([](const auto& file) {
            return file.key().contains(QRegularExpression("_mindlog|_reflect_|_audio_profile"));
        });
        const DataFiles rebuilt = RebuildFromMarkerLogs(app, member.pid, member.written);
        // Fatal, so that the lookups below run only when both sides have the same names.
        ASSERT_EQ(rebuilt.keys(), expected.keys());
        for (const QString& name : expected.keys())
            EXPECT_EQ(rebuilt[name].toStdString(), expected[name].toStdString()) << name;
    }

    TestApp app;
    TestBackend backend;
    ResearcherSteps researcher{app, backend};
    ParticipantSteps steps{app};
    // The same object that `steps` plays with, so the answers set up in the constructor apply
    // there too.
    SimulatedParticipant& player = steps.player;
    std::array<Member, 2> team{
        Member{"Augusta", "home1@whole.study", 3, {"Breathe", "Relax", "Face Off"}, {"Middle Fish"}},
        Member{"Grace", "home2@whole.study", 4, {"Two Tap", "Go Wait II"}, {"Go Green", "Lucky Door II"}}};
};

} // namespace

TEST_F(WholeStudy, AllThatATeamPlaysReachesTheResearcher) {
    QStringList scheduled;
    for (const Sitting& sitting : SITTINGS)
        scheduled += sitting.tasks;
    // Fails when a registered task is absent from PLAN, so a new task has to be added there.
    // Repeats such as "Breathe" are allowed.
    ASSERT_THAT(scheduled, testing::IsSupersetOf(TaskRegistry::Assessments() + TaskRegistry::Trainings()));

    CreateStudy();
    // Sessions form the outer loop, so Augusta finishes each one before Grace starts it.
    for (int session = 1; session <= SITTINGS.size(); ++session)
        for (Member& member : team)
            ASSERT_NO_FATAL_FAILURE(Sit(member, session));
    for (const Member& member : team) {
        ExpectTheDeviceToHaveLetGo(member);
        ExpectEveryBlockOnce(member);
    }

    StartOn("office", app.clock.Wall());
    researcher.OpenLogin();
    researcher.LogIn(RESEARCHER, PASSPHRASE);
    researcher.OpenStudy(PLAN.sid);
    for (const Member& member : team) {
        ExpectTheDownloadToHoldWhatWasWritten(member);
        for (const QString& title : scheduled)
            EXPECT_THAT(member.written.keys().filter('_' + TaskRegistry::GameName(title).toLower() + '_'),
                        testing::Not(IsEmpty()))
                << title;
        researcher.ExportReport(member.pid);
        const QString report =
            app.List("user", LSLHelper::PrefixFor(member.pid) + "_progressreport*").value(0);
        // One header line and one line for each recorded block: 40 blocks make 41.
        EXPECT_EQ(app.Read("user/" + report).count('\n'), 1 + backend.ProgressOf(member.pid).size());
    }

    app.device.Become("analyst");
    for (const Member& member : team)
        ExpectTheLogsToGiveTheSummaries(member);
}
