/*
 * Replays finished blocks against a schedule and checks where the participant stands: session,
 * level, statistics, next reminder and the CSV report. The tests fill the fixture's schedule
 * through the shared helpers, then pass records to the evaluator, mostly through After. The
 * schedule is read anew at each call, so a test may add groups between two expectations. Session
 * numbers follow from the whole schedule, which is why adding one group can renumber the rest.
 */
#include "core/progress/Evaluator.h"
#include "core/sync/ResourceStore.h"
#include "tests/core/Studies.h"

using namespace Model;
using namespace ProgressTracking;
using namespace testing;

struct Progress : Test, Sandbox {
    // The previous tracker is the session last shown, and it can change the answer: records that
    // finish a later session may return that session as complete, where a replay without a tracker
    // moves on to the next.
    Evaluator::Tracker After(const BlockEndItems& records,
                             const Evaluator::Tracker& previous = nullptr) const {
        return Evaluator::NextTracker(schedule, records, previous);
    }

    Schedule schedule;
};

TEST_F(Progress, AssessmentGroupsTakeTheirPlacesAmongTheTrainings) {
    // Writes the sessions as one string: "t" for a training session or else the title of its
    // current group, then the number, then a full stop after the final session.
    const auto order = [&] {
        QString titles;
        for (const auto& session : Evaluator::Enumerate(schedule)) {
            titles += session->trainingGroups.isEmpty() ? session->CurrentGroupTracker()->title : "t";
            titles += ToText(session->sessionNumber) + (session->isFinalSession ? "." : " ");
        }
        return titles;
    };
    // The groups are added in a different order from the one expected, so that only their options
    // can explain their places.
    AddAssessments(schedule, "A", {"Rest"}, AssessmentGroup::AfterAllTraining);
    AddAssessments(schedule, "F", {"Rest"});
    AddAssessments(schedule, "Y", {"Rest"}, AssessmentGroup::AfterXTrainingSessions, 3);
    AddAssessments(schedule, "X", {"Rest"}, AssessmentGroup::AfterXTrainingSessions, 2);
    AddAssessments(schedule, "B", {"Rest"}, AssessmentGroup::BeforeAllTraining);
    // Without any training only the flexible group gets a session.
    EXPECT_EQ(order(), "F1.");
    for (int i = 0; i < 3; ++i)
        AddTrainings(schedule, {"Breathe"});
    // With three trainings the flexible group drops out. X follows the second training as session
    // 4, and Y the third as session 6, although Y was added before X.
    EXPECT_EQ(order(), "B1 t2 t3 X4 t5 Y6 A7.");
    // Z asks for a place after a fourth training, but there are only three, so enumerating must
    // throw.
    AddAssessments(schedule, "Z", {"Rest"}, AssessmentGroup::AfterXTrainingSessions, 4);
    EXPECT_THROW(order(), Error);
}

TEST_F(Progress, TheReplayMovesOnAndCarriesLevelsOver) {
    for (const char* title : {"Breathe", "Relax", "Breathe"})
        AddTrainings(schedule, {title});
    // Looks only at the first task of the first training group, which is enough here because each
    // session holds one task.
    const auto position = [](const Evaluator::Tracker& session) {
        const auto task = session->trainingGroups[0]->elements[0];
        return std::tuple(session->sessionNumber, session->IsComplete(), task->level,
                          task->greaterThan80AtThisLevel);
    };
    EXPECT_THAT(position(After({})), FieldsAre(1, false, 1, 0));
    BlockEndItems records = {Block("Breathe", 1, 3, 2), Block("Relax", 1, 5, 1)};
    // The tracker of session 1 is handed in. The two records finish sessions 1 and 2, and session
    // 2 comes back complete, with Relax at level 5.
    EXPECT_THAT(position(After(records, After({}))), FieldsAre(2, true, 5, 1));
    // The same records without a tracker lead on to session 3. Its Breathe takes level 3 and count
    // 2 from session 1, not the values of Relax.
    EXPECT_THAT(position(After(records)), FieldsAre(3, false, 3, 2));
    records << Block("Breathe", 1, 4, 0);
    // No session follows the third, so it is returned as complete even without a previous tracker.
    EXPECT_THAT(position(After(records)), FieldsAre(3, true, 4, 0));
}

TEST_F(Progress, RecordsThatDoNotFitAreErrors) {
    // An empty schedule is an error even when there are no records to replay.
    EXPECT_THROW(After({}), Error) << "no session";
    const auto group = AddAssessments(schedule, "A", {"Go Green", "Rest"});
    const auto error = [&](const BlockEndItems& records) { return ErrorOf([&] { After(records); }); };
    // Block 0 may be repeated before block 1, but the last case below shows that it is refused
    // afterwards.
    EXPECT_EQ(error({Block("GoGreen", 0), Block("GoGreen", 0), Block("GoGreen", 1)}), "");
    EXPECT_EQ(error({Block("Rest")}), "Go Green - expected Go Green block, got Rest");
    EXPECT_EQ(error({Block("GoGreen", 1), Block("GoGreen", 0)}), "Go Green - expected block 1, got block 0");

    // The group is shared with the schedule, so this also changes what the next replay sees.
    group->enforceSequence = false;
    const BlockEndItems all = {Block("Rest"), Block("GoGreen", 1), Block("GoGreen", 2)};
    EXPECT_EQ(error(all), "");
    // The first Rest used up the only task of that name, and Go Green is still open, so the second
    // Rest fits nowhere.
    EXPECT_EQ(error({Block("Rest"), Block("Rest")}), "Unexpected element Rest in progress report");
    // The first three records finish the only session, and the fourth has no session left to
    // belong to.
    EXPECT_TRUE(error(all + all).contains("after the last session"));
}

TEST_F(Progress, AFinishedPracticeMakesItsTaskTheOneInProgress) {
    AddAssessments(schedule, "A", {"Rest", "Go Green"})->enforceSequence = false;
    EXPECT_FALSE(After({})->CurrentGroupTracker()->IsPartiallyComplete());

    BlockEndItems records = {Block("GoGreen", 0)};
    // Rest is listed first, yet block 0 of Go Green is enough to make Go Green the current task.
    EXPECT_EQ(After(records)->CurrentTaskTracker()->task, "Go Green");
    EXPECT_TRUE(After(records)->CurrentGroupTracker()->IsPartiallyComplete());

    records << Block("GoGreen", 1) << Block("GoGreen", 2);
    // Block 2 finishes Go Green, which leaves Rest. No task is under way now, so the group does
    // not count as partially complete although one of its two tasks is done.
    EXPECT_EQ(After(records)->CurrentTaskTracker()->task, "Rest");
    EXPECT_FALSE(After(records)->CurrentGroupTracker()->IsPartiallyComplete());
}

TEST_F(Progress, SessionsWithoutTasksArePassedOver) {
    // Six groups, of which only the second and the fifth have a task. The empty ones still use up
    // a number, so the sessions to play are 2 and 5.
    for (const QStringList& titles : QList<QStringList>{{}, {"Breathe"}, {}, {}, {"Breathe"}, {}})
        AddTrainings(schedule, titles);
    EXPECT_EQ(After({})->sessionNumber, 2);
    // Passing the current session back in without new records must not move it on.
    EXPECT_EQ(After({}, After({}))->sessionNumber, 2);
    const auto fifth = After({Block("Breathe", 1, 3, 0)});
    EXPECT_EQ(fifth->sessionNumber, 5);
    EXPECT_EQ(fifth->CurrentTaskTracker()->level, 3);
    const BlockEndItems all = {Block("Breathe"), Block("Breathe")};
    // The empty group at the end must not leave the participant waiting: the last tracker is final
    // and complete, whether the replay starts afresh or from session 5.
    for (const auto& last : {After(all), After(all, fifth)})
        EXPECT_TRUE(last->isFinalSession && last->IsComplete());
    EXPECT_EQ(Evaluator::GetParticipantProgressStats(PID, schedule, all).completionPercent(), 100);
}

TEST_F(Progress, TheDemoSessionOffersEveryTask) {
    const SessionProgressTrackerDemoAdapter demo;
    EXPECT_EQ(demo.CurrentTaskTracker()->task, "Middle Fish");
    EXPECT_EQ(demo.SessionMinutes("TwoTapPlus"), 5);
    EXPECT_EQ(demo.SessionMinutes("TwoTap"), -1);
    EXPECT_EQ(demo.BlocksComplete("GoWaitII"), 0);
    // The scene name and the id must lead to the same kind of tracker, so the id found by one
    // lookup is fed to the other.
    EXPECT_EQ(demo.TrackerWithId(demo.TrackerForScene("BreatheII")->id)->level, 1);
}

TEST_F(Progress, StatisticsAndRemindersFollowTheStoredLog) {
    AddAssessments(schedule, "A", {"Rest"});
    AddAssessments(schedule, "B", {"Rest", "Two Tap"});
    AddAssessments(schedule, "C", {"Rest"});
    AddReminders(schedule, "08:00", 1);
    AddReminders(schedule, "09:00", 1);
    EXPECT_EQ(Evaluator::CountSessions(schedule, "Rest"), 3);

    // Records are added to the stored log, so each call builds on the ones before it. The reminder
    // lookup gets no records as an argument.
    const auto finish = [&](const BlockEndItems& records) {
        for (const auto& record : records)
            ResourceStore::SerializeParticipantProgressBlockEndItem(PID, record);
        const auto stats =
            Evaluator::GetParticipantProgressStats(PID, schedule, ResourceStore::ProgressOf(PID));
        const auto next = Evaluator::NextNotificationTimeFor(PID, schedule);
        return std::tuple(stats.sessionsComplete, next.found, next.session, next.times.values.join(','));
    };
    EXPECT_THAT(finish({}), FieldsAre(0, true, 1, "08:00"));
    // One session is done, and Rest is one of two tasks in the second: 1 + 1/2 = 1.5. The
    // half-finished Two Tap adds nothing yet.
    EXPECT_THAT(finish({Block("Rest"), Block("Rest"), Block("TwoTap", 1)}), FieldsAre(1.5, true, 2, "09:00"));
    // Both reminder items were added for one session each, yet session 3 still gets 09:00, the
    // time of the last item.
    EXPECT_THAT(finish({Block("TwoTap", 2)}), FieldsAre(2, true, 3, "09:00"));
    EXPECT_THAT(finish({Block("Rest")}), FieldsAre(3, false, -1, ""));
}

TEST_F(Progress, TheReportHasOneLinePerRecord) {
    AddAssessments(schedule, "A", {"Two Tap"}, AssessmentGroup::BeforeAllTraining);
    AddTrainings(schedule, {"Breathe"});
    // The empty group takes number 2, which puts Breathe in session 3 of the report.
    schedule.trainingGroups.Insert(0, std::make_shared<TrainingGroup>());
    const QString path = Evaluator::ExportSessionProgressionReport(
        PID, schedule, {Block("TwoTap", 1), Block("TwoTap", 2), Block("Breathe", 1, 3)});
    EXPECT_TRUE(path.endsWith("/user/lab1_mystudy_progressreport_20250305090000.csv"));
    // Dates are written month first and the seconds are dropped. A level of -1 is written as it
    // stands.
    EXPECT_EQ(Read(path), "session, task, block, level, date, time\n"
                          "1,TwoTap,1,-1,03/05/2024,21:07\n"
                          "1,TwoTap,2,-1,03/05/2024,21:07\n"
                          "3,Breathe,1,3,03/05/2024,21:07\n");
}
