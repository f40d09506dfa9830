/*
 * Drives the study editor through its controls and checks that the rows, the edited model and, for
 * reminders, the study saved at the backend agree. The fixture reaches a training session or
 * assessment group by row index and a path within the row. Each test opens a study before it
 * touches the rows. Steps build on one another, so an index is right only after the additions and
 * deletions before it.
 */
#include "core/model/AssessmentGroup.h"
#include "platform/controls/Controls.h"
#include "platform/records/RecordJson.h"
#include "tests/researcher/EditorTest.h"

namespace {

struct ScheduleEditor : EditorTest {
    // An index of -1 stands for the last row in the tests below, whatever the number of rows.
    QQuickItem* Session(int index, const QString& path) {
        return researcher.InRow("Study/Trainings", index, path);
    }
    QQuickItem* Group(int index, const QString& path) {
        return researcher.InRow("Study/Assessments", index, path);
    }
    void Act(const QString& action) { app.Choose("Study/Trainings/Action", "Trainings." + action); }
    // Reads the edited model, not the rows, so it also covers sessions whose rows are not built
    // yet. first() needs a non-empty list, so no group may be without a training at the time of
    // the call.
    QStringList FirstTrainings() {
        QStringList titles;
        for (const auto& group : Edited().trainingGroups)
            titles << group->trainings.first()->title;
        return titles;
    }
};

} // namespace

TEST_F(ScheduleEditor, DuplicatesAreAppendedInOrderAndShareNothing) {
    researcher.JumpToEditor(backend.sid);
    researcher.ShowTab("Training");
    // Nothing is ticked yet, so the action ends in a message instead of the dialog.
    Act("DuplicateSelected");
    EXPECT_TRUE(Shows("SelectATrainingGroup"));
    Act("SelectAll");
    Act("DuplicateSelected");
    researcher.Answer("DuplicateTrainingGroupsDialog", "0");
    EXPECT_TRUE(Shows("EnterAPositiveInteger"));
    app.Screenshot("editor-duplicate");
    // The number fits a 32-bit int, but two ticked groups times 2000000000 copies do not. The
    // refused answers leave the dialog open, so the next one goes to it without a new action.
    researcher.Answer("DuplicateTrainingGroupsDialog", "2000000000");
    EXPECT_TRUE(Shows("Trainings.TooMany", {"10000"}));
    researcher.Answer("DuplicateTrainingGroupsDialog", "2");
    EXPECT_EQ(FirstTrainings().join(' '), "Breathe Gratitude Breathe Gratitude Breathe Gratitude");
    app.Advance(2s);
    app.Screenshot("editor-training");

    // Row 2 is the first copy of row 0, and row 4 the second. Were a training or time lock shared
    // between copies, this edit would also show in rows 0 and 4.
    app.Type(Session(2, "Trainings/Breathe/Minutes"), "9");
    // An out-of-range time lock is reported but still reaches the model, which holds 75 below.
    // Minutes that are not a valid number do not: the 9 stays.
    app.Type(Session(2, "TimeLock/Minutes"), "75");
    researcher.Settle();
    EXPECT_TRUE(Shows("TimeLockMinutesValueNotInRange"));
    for (const int index : {0, 2, 4}) {
        EXPECT_EQ(Edited().trainingGroups[index]->trainings[0]->sessionMinutes, index == 2 ? 9 : 1);
        EXPECT_EQ(Edited().trainingGroups[index]->timelock->minutes, index == 2 ? 75 : 2);
    }
    for (const char* text : {"", "0", "inf", "x"}) {
        app.Type(Session(2, "Trainings/Breathe/Minutes"), text);
        researcher.Settle();
        EXPECT_TRUE(Shows("NotAValidNumber")) << text;
        EXPECT_EQ(Edited().trainingGroups[2]->trainings[0]->sessionMinutes, 9);
    }
    app.Screenshot("editor-training-errors");
}

TEST_F(ScheduleEditor, RowsFarDownAreTickedAndRenumberedBeforeTheyAreBuilt) {
    researcher.JumpToEditor(backend.sid);
    researcher.ShowTab("Training");
    app.Tap(Session(1, "Duplicate"));
    // Two sessions and 198 copies make 200 rows. The last one exists, but has no contents until it
    // is needed.
    researcher.Answer("DuplicateTrainingGroupsDialog", "198");
    EXPECT_FALSE(TryFindChild(researcher.Rows("Study/Trainings").last(), "Select"));

    // Row 0 held Breathe, so the 199 rows left are Gratitude and its copies, and the last must now
    // be numbered 199.
    app.Tap(Session(0, "Delete"));
    TapIn("ConfirmTrainingGroupDeletionDialog", "Yes");
    Act("SelectAll");
    EXPECT_EQ(Label(Session(-1, "Select/Text")).Text(), "Session 199");
    // SelectAll ticked this row before it was built, so the tap unticks it. Had the tick been
    // lost, the tap would set it and the row would be deleted below.
    app.Tap(Session(-1, "Select"));
    app.Tap(Session(-1, "Trainings/Gratitude/Delete"));
    // A different training marks the surviving row, so the final check can tell it from the 198
    // deleted ones.
    app.Choose(Session(-1, "Trainings/Add Training"), "Relax");
    EXPECT_TRUE(Handle(Session(-1, "Trainings/Relax/Minutes")).IsSelected());
    Act("DeleteSelected");
    TapIn("ConfirmTrainingGroupDeletionDialog", "Yes");
    EXPECT_EQ(FirstTrainings(), QStringList{"Relax"});
    EXPECT_EQ(Label(Session(0, "Select/Text")).Text(), "Session 1");
}

TEST_F(ScheduleEditor, AssessmentGroupsFollowTheTrainingSessions) {
    researcher.JumpToEditor(backend.sid);
    // The group waits for 3 sessions while the study has 2, which is accepted but reported.
    researcher.AddGroup({"Midway",
                         {"Go Wait", "Lost Star", "Rest"},
                         Model::AssessmentGroup::AfterXTrainingSessions,
                         3,
                         {1, 30},
                         false});
    researcher.Settle();
    EXPECT_TRUE(Shows("OnlyNSessionsInTraining", {"2"}));
    app.Screenshot("editor-assessments");
    QQuickItem* sessions = Group(1, "Footer/ScheduleAfterXSessions");
    app.Choose(Group(1, "Footer/SchedulingOption"), "Flexible");
    app.Advance(100ms);
    EXPECT_FALSE(app.IsShown(sessions));
    Dropdown(Group(1, "Footer/SchedulingOption")).SetValue(Model::AssessmentGroup::AfterXTrainingSessions);
    app.Advance(90ms);
    EXPECT_TRUE(IsActive(sessions));
    EXPECT_EQ(sessions->opacity(), 0) << "it waits 0.1 s, then fades in over 0.3 s";
    // 90 + 160 ms puts this 250 ms after the change, halfway through the fade. The next 200 ms
    // lead to 450, past its end at 400.
    app.Advance(160ms);
    EXPECT_GT(sessions->opacity(), 0.3);
    EXPECT_LT(sessions->opacity(), 1);
    app.Advance(200ms);
    EXPECT_EQ(sessions->opacity(), 1);
    EXPECT_TRUE(Handle(sessions).IsSelected());
    app.Tap(Group(1, "Assessments/Lost Star/Delete"));
    // This is the object the model holds, so the later checks see what the rows change in it. The
    // 3 sessions have survived the detour through Flexible.
    const auto midway = Edited().assessmentGroups[1];
    EXPECT_EQ(Records::ToJson(midway), Json::parse(R"({"title": "Midway", "enforceSequence": false,
        "timelock": {"hours": 1, "minutes": 30}, "scheduleOption": 3, "scheduleAfterXTrainingSessions": 3,
        "assessments": [{"title": "Go Wait"}, {"title": "Rest"}]})"));

    researcher.ShowTab("Training");
    app.Tap(Session(0, "Delete"));
    TapIn("ConfirmTrainingGroupDeletionDialog", "Yes");
    EXPECT_EQ(Label(Group(1, "Footer/ScheduleAfterXSessions/Error")).Key(), "OnlyOneSessionInTraining");
    app.Tap(Session(0, "Delete"));
    researcher.Settle();
    EXPECT_TRUE(Shows("ConfirmLastTrainingGroupDeletion"));
    app.Screenshot("editor-delete-last-session");
    TapIn("ConfirmTrainingGroupDeletionDialog", "Yes");

    researcher.ShowTab("Assessments");
    // With no session left the group has fallen back to Flexible, and this entry is only a hint:
    // choosing it leaves the value at 0.
    app.Choose(Group(1, "Footer/SchedulingOption"), "Add A Training For More Options");
    EXPECT_EQ(Dropdown(Group(1, "Footer/SchedulingOption")).Value(), 0);
    EXPECT_EQ(midway->scheduleOption, Model::AssessmentGroup::Flexible);
    EXPECT_FALSE(app.IsShown(Group(1, "Footer/ScheduleAfterXSessions")));

    // The size is checked before each answer, so the second pass proves that "No" kept both
    // groups.
    for (const char* button : {"No", "Yes"}) {
        EXPECT_EQ(Edited().assessmentGroups.size(), 2);
        app.Tap(Group(0, "Header/Delete"));
        TapIn("ConfirmAssessmentGroupDeletionDialog", button);
    }
    EXPECT_EQ(Edited().assessmentGroups, QList{midway});
    EXPECT_EQ(researcher.Rows("Study/Assessments").size(), 1);
}

TEST_F(ScheduleEditor, ReminderTimesGoToTheRowThatAsked) {
    researcher.JumpToEditor(backend.sid);
    app.Tap(researcher.InRow("Reminders", 0, "Times/Add"));
    for (const char* time : {"+7:30", "7:30", "-0:30", "24:00", "12:60", "0730", "07: 5"}) {
        researcher.Answer("AddNotificationDialog", time);
        EXPECT_TRUE(Shows("InvalidTimeFormat")) << time;
    }
    app.Screenshot("editor-add-time");
    TapIn("AddNotificationDialog", "Cancel");
    // The new row gets its times trimmed, sorted and without the duplicate, while row 0 keeps its
    // 09:30.
    researcher.AddReminder({{"18:00", " 07:30 ", "07:30"}, 2});
    EXPECT_EQ(Edited().notificationList[0]->notificationTimes.values, QStringList{"09:30"});
    EXPECT_EQ(Edited().notificationList[1]->notificationTimes.values, QStringList({"07:30", "18:00"}));

    app.Tap("Actions/Submit");
    researcher.Settle();
    // The new row covers 2 sessions and the first one 3, which makes 5 where the study has 3.
    EXPECT_TRUE(Shows("NotificationsNotEqualToSessions", {"5", "3"}));
    app.Screenshot("editor-reminders");
    // The added row moves up to index 0, so the next two steps edit that one. With 3 sessions it
    // matches the study and can be saved.
    app.Tap(researcher.InRow("Reminders", 0, "Delete"));
    app.Tap(researcher.InRow("Reminders", 0, "Times/18:00/Delete"));
    app.Type(researcher.InRow("Reminders", 0, "Sessions"), "3");
    researcher.SaveAndClose();
    const Json saved = backend.StudyOf(backend.sid)["schedules"]["values"][0]["notificationList"];
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0]["notificationTimes"]["values"], Json::array({"07:30"}));
}

TEST_F(ScheduleEditor, LegacyReminderTimesBecomeOneRow) {
    // The times stand in the old field, and the one list entry has none. Opening the study moves
    // them, sorted, into a single row and sets its sessions to 2, not the stored 7.
    backend.AddStudy("old.study", Json::parse(R"({"notifications": {"values": ["20:00", "08:00"]},
        "notificationList": [{"numberOfSessions": 7}],
        "assessmentGroups": [{"title": "A", "assessments": [{"title": "Rest"}]},
                             {"title": "B", "assessments": [{"title": "Rest"}]}]})"));
    researcher.JumpToEditor("old.study");
    ASSERT_EQ(researcher.Rows("Reminders").size(), 1);
    EXPECT_EQ(Chips(researcher.InRow("Reminders", 0, "Times")), QStringList({"08:00", "20:00"}));
    EXPECT_EQ(Edited().notificationList[0]->numberOfSessions, 2);
    EXPECT_FALSE(Edited().notifications);
    researcher.SaveAndClose();
    const Json saved = backend.StudyOf("old.study")["schedules"]["values"][0];
    EXPECT_EQ(saved["notificationList"][0]["notificationTimes"]["values"], Json::array({"08:00", "20:00"}));
    EXPECT_TRUE(saved.contains("notifications") && saved["notifications"].is_null())
        << "none, not an empty set";
}
