/*
 * Follows a study through the editor as a whole: creating it, refusing a bad id, saving, failing
 * to load, changing its researchers and leaving while requests are under way. The tests act
 * through the controls and set the simulated backend and device to refuse, fail or go offline.
 * They then compare the screen with what the backend or the device holds. Backend faults stay
 * until the test lifts them with Heal(), so the order of these calls matters.
 */
#include "core/model/Study.h"
#include "core/session/Session.h"
#include "core/session/StudySession.h"
#include "core/sync/ResourceStore.h"
#include "core/util/LSLHelper.h"
#include "platform/controls/Controls.h"
#include "platform/loop/Tween.h"
#include "tests/researcher/EditorTest.h"

using StudyEditor = EditorTest;

TEST_F(StudyEditor, CreatesAStudyAndKeepsItsContentThroughEveryRefusal) {
    // An empty id opens the editor for a new study.
    researcher.JumpToEditor("");
    EXPECT_TRUE(Handle(Find("StudyName/Input")).IsSelected());
    EXPECT_TRUE(app.IsShown("Researchers/SaveStudyToAccessSection"));
    app.Screenshot("editor-new");
    const auto save = [&] {
        app.Tap("Actions/Submit");
        researcher.Settle();
    };
    save();
    EXPECT_TRUE(Shows("StudyNameBlank"));
    // The existing study is sample.study, so ids are compared without regard to case.
    app.Type("StudyName/Input", "Sample.study");
    researcher.Settle();
    EXPECT_TRUE(Shows("DuplicateStudyName", {"Sample.study"}));
    app.Screenshot("editor-id-taken");
    researcher.AddSession({{{"Breathe", 2.5}}});
    save();
    EXPECT_TRUE(app.ShowsText("A study with this ID already exists."));

    researcher.ShowTab("Participants");
    app.Screenshot("editor-unsaved-participants");
    researcher.ShowTab("General");
    app.Type("StudyName/Input", "Sample.study2"); // the answer about the shorter id is dropped
    researcher.Settle();
    EXPECT_FALSE(app.IsShown("General/Error"));
    app.device.online = false;
    save();
    EXPECT_TRUE(Shows("You are currently offline."));

    app.device.online = true;
    backend.calls.clear();
    // This tap and the one in save() come with no Settle() between them, and must still lead to a
    // single POST.
    app.Tap("Actions/Submit");
    save();
    EXPECT_EQ(backend.CountCalls("POST /studies"), 1);
    // The study is stored under the lower-case id, and the 2.5 minutes entered before the refusals
    // are still there.
    EXPECT_EQ(backend.StudyOf("sample.study2")["schedules"]["values"][0]["trainingGroups"]["items"][0]
                                              ["trainings"][0]["sessionMinutes"],
              2.5);
    EXPECT_EQ(app.Get<StudySession>()->selected, "sample.study2");
    // Once created, the study can no longer change its id.
    EXPECT_FALSE(Handle(Find("StudyName/Input")).IsInteractable());
    EXPECT_EQ(Chips(Find("Researchers/Content")), QStringList{backend.researcher});
    EXPECT_EQ(app.TextOf("Actions/Submit/Text"), "Done");
    researcher.ShowTab("Participants");
    EXPECT_FALSE(app.IsShown("Add Button Sizing Panel"));
    app.Screenshot("editor-no-site");
    researcher.SaveAndClose();
    // This test logs no participant in and finds no copy on the device.
    // SavingRewritesTheCopyOnTheDevice logs one in first and finds it.
    EXPECT_FALSE(ResourceStore::ResourceExists(ResourceStore::STUDY, "sample.study2"));
}

TEST_F(StudyEditor, AStudyIdThatWouldMakeLoginsTooLongIsRefused) {
    researcher.JumpToEditor("");
    // The suffix has 3 characters, so the id is LONGEST_STUDY_ID - 2 + 3, one more than allowed.
    // Dropping one character further down gives exactly the limit, which must pass.
    const QString tooLong = QString(LSLHelper::LONGEST_STUDY_ID - 2, 'a') + ".bc";
    app.Type("StudyName/Input", tooLong);
    researcher.Settle();
    EXPECT_TRUE(Shows("StudyNameTooLong", {QString::number(LSLHelper::LONGEST_STUDY_ID)}));
    app.Screenshot("editor-id-too-long");
    researcher.AddSession({{{"Breathe", 2.5}}});
    // The typed id was already reported, but submitting must check it again and stop before any
    // request is sent.
    app.Tap("Actions/Submit");
    researcher.Settle();
    EXPECT_TRUE(Shows("StudyNameTooLong", {QString::number(LSLHelper::LONGEST_STUDY_ID)}));
    EXPECT_EQ(backend.CountCalls("POST /studies"), 0);

    researcher.ShowTab("General");
    app.Type("StudyName/Input", tooLong.sliced(1));
    researcher.Settle();
    EXPECT_FALSE(app.IsShown("General/Error"));
}

TEST_F(StudyEditor, SavingRewritesTheCopyOnTheDevice) {
    backend.LogInParticipant(backend.pids[0]);
    researcher.JumpToEditor(backend.sid);
    app.Advance(1s);
    EXPECT_FALSE(Handle(Find("StudyName/Input")).IsInteractable());
    EXPECT_EQ(Tween::ScaleOf(Find("StudyName/Input/Overline")).x(), 1) << "read-only, with its underline";
    app.Screenshot("editor-general");
    researcher.ShowTab("Training");
    app.Type(researcher.InRow("Study/Trainings", 0, "TimeLock/Hours"), "20");
    researcher.SaveAndClose();
    // Reads the device's own copy and not the editor's model, so the 20 hours prove that saving
    // wrote it there.
    const auto stored = ResourceStore::DeserializeResource<Model::Study>(ResourceStore::STUDY, backend.sid);
    EXPECT_EQ(stored->DefaultSchedule()->trainingGroups[0]->timelock->hours, 20);
}

TEST_F(StudyEditor, AStudyThatCannotBeReadLeadsBackToThePortal) {
    backend.Answer("GET /studies/sample.study", 500, "{}");
    researcher.JumpToEditor(backend.sid);
    // Both must be hidden: a study that was not read must offer nothing to edit or submit.
    EXPECT_FALSE(app.IsShown("Study") || app.IsShown("Actions/Submit"));
    app.Screenshot("editor-critical");
    TapIn("CriticalErrorDialog", "Ok");
    app.WaitForScene("ResearcherPortal");

    app.device.online = false;
    researcher.JumpToEditor(backend.sid);
    EXPECT_TRUE(Shows("You are currently offline."));
    app.Tap("Actions/Cancel");
    app.WaitForScene("ResearcherPortal");
}

TEST_F(StudyEditor, ResearchersChangeOnlyWhenTheBackendAgrees) {
    backend.AddResearcher("bo@example.org", "long enough");
    researcher.JumpToEditor(backend.sid);
    const QString chips = "Researchers/Content/";
    // A sole researcher cannot be removed, so the delete button is missing until a second one has
    // joined.
    EXPECT_FALSE(app.IsShown(chips + backend.researcher + "/Delete"));
    app.Tap(chips + "Add");
    researcher.Answer("AddResearcherDialog", "nobody@example.org");
    EXPECT_TRUE(Shows("InvalidResearcher"));
    app.Screenshot("editor-add-researcher");
    // The address is accepted with spaces around it and capitals in it, and its chip carries the
    // trimmed, lower-case form.
    researcher.Answer("AddResearcherDialog", " Bo@Example.org ");
    EXPECT_TRUE(app.IsShown(chips + backend.researcher + "/Delete"));

    backend.Fail("DELETE");
    // The refused deletion must leave the chip in place, since the same button is tapped again
    // after Heal().
    app.Tap(chips + "bo@example.org/Delete");
    researcher.Settle();
    EXPECT_TRUE(Shows("UnknownError"));
    backend.Heal();
    app.Tap(chips + "bo@example.org/Delete");
    researcher.Settle();
    EXPECT_EQ(Chips(Find("Researchers/Content")), QStringList{backend.researcher});
    EXPECT_EQ(backend.StudyOf(backend.sid)["researchers"]["values"].size(), 1);
}

TEST_F(StudyEditor, AnswersThatArriveAfterLeavingAreDropped) {
    backend.AddFile(backend.pids[0], "lab1_samplestudy_1.csv", "data");
    researcher.JumpToEditor(backend.sid);
    researcher.ShowTab("Teams"); // a team's row is built once it has been laid out
    // The buttons are collected before the first click, because looking them up later could let
    // the app run and answers come in.
    QList<QQuickItem*> buttons{Find("Teams/Content/Add"), Find("DownloadParticipantBiosLink"),
                               Find("Actions/Submit"),
                               researcher.InRow("Teams/Content", 0, "Items/lab1@sample.study/Delete")};
    for (const char* name : {"sync", "s3sync", "progressreport"})
        buttons << researcher.ControlOf(backend.pids[0], name);

    app.awaitTransfers = false;
    for (QQuickItem* button : buttons)
        QMetaObject::invokeMethod(button, "clicked"); // no step between them, so that nothing is answered
    app.Open("ResearcherLogin");
    app.awaitTransfers = true;
    // Gives the late answers time to arrive. They must not lead away from the login scene, yet the
    // file still reaches the user folder.
    app.Advance(2s);
    EXPECT_EQ(app.Scene(), "ResearcherLogin");
    EXPECT_EQ(app.Read("user/lab1_samplestudy_1.csv"), "data");
}
