/*
 * Takes participants from login through the portals to the end of a session, and checks what is
 * offered, stored and uploaded on the way. Many cases set up a study on the test backend, log in,
 * and write finished blocks straight into the device's store instead of playing them. The portal
 * is then opened again, because the checks expect it to work out the open tasks from the stored
 * records as its scene opens. Device, backend and store carry over between the steps of one case,
 * so a later check often depends on what an earlier step left behind.
 */
#include "core/catalogue/TaskRegistry.h"
#include "core/progress/TaskProgressTracker.h"
#include "core/util/LSLHelper.h"
#include "tests/participant/ParticipantFixture.h"
#include "tests/support/FullDisk.h"
#include "ui/tiles/GameIcon.h"

using PortalTest = ParticipantFixture;

TEST_F(PortalTest, TheDemoParticipantMayOpenEverything) {
    steps.StartApp();
    steps.Enter("demo@tolvane.demo", "tolvanedemo");
    app.Screenshot("portal-demo");
    EXPECT_EQ(steps.OpenTasks(), TaskRegistry::Assessments());
    EXPECT_FALSE(app.IsShown("ProgressSummary"));
    app.Tap("Tab/Train");
    steps.Settle();
    app.Screenshot("portal-demo-training");
    EXPECT_EQ(steps.OpenTasks(), TaskRegistry::Trainings());
    EXPECT_EQ(app.List("system", "*demo*"), QStringList());

    // The settings are submitted once without a name and once with one, since both have to lead
    // back to the portal without reaching the backend or leaving a file.
    for (const QString& name : {"", "Demo"}) {
        app.Tap("Chrome/Menu");
        app.Advance(300ms);
        app.Tap("Settings");
        steps.Settle();
        steps.FillInSettings(name);
        EXPECT_EQ(app.Scene(), "AssessmentPortal") << name;
    }
    EXPECT_EQ(backend.CountCalls("displayname"), 0);
    EXPECT_EQ(app.List("system", "*demo*"), QStringList()) << "the demo's record is the same on every device";

    // The demo login outlives the run although no file in the system folder bears its name, so a
    // start must not take the missing record for a lost participant.
    steps.StartApp();
    EXPECT_EQ(app.Scene(), "AssessmentPortal");
}

TEST_F(PortalTest, AFreeGroupClosesAroundTheTaskThatWasStarted) {
    AddStudy({Group({"Rest", "Middle Fish", "Lost Star"}, /*enforceSequence*/ false)});
    Enter();
    EXPECT_EQ(steps.OpenTasks().size(), 3);
    EXPECT_FALSE(app.CanReach(Find("Tab/Train")));

    for (const int block : {0, 1}) {
        Finish("MiddleFish", block);
        // Finish only stores the record, so the session is told by hand which task has just ended.
        app.Get<LocalParticipantSession>()->lastFinishedTask = "MiddleFish";
        // Opened without the Settle of Reopen, so that the tile is seen while it is still one
        // block behind: -1 and then 0 on the first turn, 0 and then 1 on the second.
        app.Open("AssessmentPortal");
        const auto* tile = app.Get<GameIcon>("MiddleFishGameIcon");
        EXPECT_EQ(tile->Block(), block - 1) << "it catches up once it has come in";
        app.Advance(3s);
        EXPECT_EQ(tile->Block(), block);
        EXPECT_EQ(steps.OpenTasks(), QStringList{"Middle Fish"});
    }
    // Block 2 is the third and last one of the task: it closes, and the two tasks that were shut
    // out while it was under way open again.
    Finish("MiddleFish", 2);
    Reopen();
    EXPECT_EQ(steps.OpenTasks(), QStringList({"Rest", "Lost Star"}));
}

TEST_F(PortalTest, TwoTilesTappedTogetherOpenOneTaskWithItsOwnTracker) {
    AddStudy({Group({"Middle Fish II", "Face Off"}, /*enforceSequence*/ false)});
    Enter();
    app.Tap("MiddleFishIIGameIcon");
    // The second tap comes while the first one's task is still opening.
    app.Advance(100ms);
    app.Tap("FaceOffGameIcon");
    steps.Settle();
    // Either task may win; what matters is that the tracker belongs to the scene that came up, or
    // blocks would be recorded for the wrong task.
    EXPECT_EQ(app.Get<LocalParticipantSession>()->taskTracker->GameName(), app.Scene());
}

TEST_F(PortalTest, ASequenceOpensOneTaskAtATime) {
    AddStudy({Group({"Rest", "Middle Fish", "Lost Star", "Go Green", "Face Off"}), Group({"Rest"})});
    Enter();
    // One record completes Rest, while Middle Fish has only begun and still counts as to go: 5
    // activities less 1 leaves 4.
    Finish("Rest", 1);
    Finish("MiddleFish", 0);
    Reopen();
    app.Screenshot("portal");
    EXPECT_EQ(steps.OpenTasks(), QStringList{"Middle Fish"});
    EXPECT_TRUE(app.ShowsText("Session 1: 4 activities to go."));
}

TEST_F(PortalTest, ASessionOfTrainingsOpensTheTrainingPortal) {
    // The two uploaded blocks complete the first of three sessions in the backend's own study, so
    // the login lands in the second, which holds a training.
    backend.SetProgress(backend.pids[0], Json::array({Records::ToJson(Block("MiddleFishII", 0)),
                                                      Records::ToJson(Block("MiddleFishII", 1))}));
    Enter(backend.pids[0]);
    app.Screenshot("portal-training");
    EXPECT_EQ(app.Scene(), "TrainingPortal");
    EXPECT_EQ(steps.OpenTasks(), QStringList{"Breathe"});
    EXPECT_FALSE(app.CanReach(Find("Tab/Assess")));
    EXPECT_EQ(app.TextOf("SessionXofN"), "Sessions done: 1 of 3");
}

TEST_F(PortalTest, ComingBackToAnUntouchedSessionDoesNotEndIt) {
    AddStudy({Group({"Rest"}), Group({"Middle Fish"})});
    // Rest completes the first session, and the second has no record yet. Opening the portal twice
    // must not read that empty session as one that has just been finished.
    backend.SetProgress(pid, Json::array({Records::ToJson(Block("Rest", 1))}));
    Enter();
    Reopen();
    EXPECT_EQ(app.Scene(), "AssessmentPortal");
    EXPECT_EQ(steps.OpenTasks(), QStringList{"Middle Fish"});
}

TEST_F(PortalTest, WithoutTheStudyFileTheDemoSessionIsShownAndNothingIsRecorded) {
    AddStudy({Group({"Rest"}, true, 5)});
    Enter();
    // The device stays offline from here on: the logout keeps the participant stored, and the
    // login that follows cannot fetch the study deleted in between.
    app.device.online = false;
    steps.LogOut();
    ResourceStore::DeleteResource(ResourceStore::STUDY, "my.study");
    steps.Enter(pid, backend.password); // and there is no time lock
    app.Screenshot("portal-no-study");
    EXPECT_TRUE(app.ShowsText("does not count"));
    // The study's group holds only Rest, so this tile can come only from the demo session.
    steps.OpenTile("Middle Fish");
    steps.player.PlayBlock();
    EXPECT_FALSE(IsStored(ResourceStore::PARTICIPANTPROGRESSRECORD));
}

TEST_F(PortalTest, AReplayThatFailsIsExplainedAndTheDataCanStillBeUploaded) {
    AddStudy({Group({"Middle Fish"}, true, 5)});
    backend.SetParticipant(pid, {{"lastLogoutTime", "2025-01-01T09:00:00Z"}});
    Enter();
    // The study has no Go Green, so this record fits nowhere when the stored progress is replayed.
    Finish("GoGreen", 0);
    app.Write("user/lab1_mystudy_1_gogreen_1.csv", "rows");
    // Covers the participant's file and the progress file together, as explaining the failure must
    // rewrite neither.
    const auto records = [&] { return app.Read("system/p" + pid) + app.Read("system/pr" + pid); };
    const QByteArray before = records();

    steps.StartApp();
    app.Screenshot("portal-replay-failed");
    EXPECT_TRUE(app.IsShown("ReplayFailed"));
    Reopen("SessionComplete");
    EXPECT_TRUE(app.IsShown("ReplayFailed"));
    EXPECT_EQ(records(), before);

    steps.LogOut();
    EXPECT_EQ(backend.ProgressOf(pid).size(), 1);
    EXPECT_EQ(backend.File(pid, "lab1_mystudy_1_gogreen_1.csv"), "rows");
    // The record that does not fit is on the backend by now, so logging in again meets the same
    // failure.
    steps.Enter(pid, backend.password);
    EXPECT_TRUE(app.IsShown("ReplayFailed"));
}

TEST_F(PortalTest, AnUnknownScheduleIsExplainedTheSameWay) {
    AddStudy({Group({"Middle Fish"})});
    // The study's one schedule is named Default, so this id matches none.
    backend.SetParticipant(pid, {{"scheduleId", "Other"}});
    Enter();
    // The message has its own way into the menu, which keeps the logout within reach.
    app.Tap("ReplayFailed/OpenMenu");
    app.Advance(1s);
    EXPECT_TRUE(app.CanReach(Find("Actions/Logout")));
}

TEST_F(PortalTest, ABlockThatCannotBeRecordedIsToldToTheParticipant) {
    // Enough earlier records that the data files stay smaller than the log, and only the log is cut short.
    AddStudy({Group(QStringList(20, "Rest") << "Middle Fish II")});
    Enter();
    for (int i = 0; i < 20; ++i)
        Finish("Rest", 1);
    Reopen();
    steps.OpenTile("Middle Fish II");
    {
        // The limit is the log's present size plus 10 bytes, too little for another record, so the
        // write breaks off partway. It is lifted at the end of the scope.
        const FullDisk full(app.Read("system/pr" + pid).size() + 10);
        steps.player.PlayUntil([&] { return app.log.Contains("could not be recorded"); });
        app.Advance(3s);
    }
    EXPECT_TRUE(app.ShowsText("not fully saved"));
    EXPECT_EQ(steps.player.SummaryRows().size(), 4);
    // The record that was cut short does not count, and the twenty before it can still be read.
    EXPECT_EQ(ResourceStore::ProgressOf(pid).size(), 20);
}

TEST_F(PortalTest, TheFinalSessionLeavesTheDeviceOnlyAfterACompleteUpload) {
    AddStudy({Group({"Rest"})});
    Enter();
    Finish("Rest", 1);
    app.Write("user/lab1_mystudy_1_rest_1.csv", "rows");
    // Only the data file is refused, which is enough to make the upload incomplete and keep
    // everything on the device.
    backend.Fail("PUT /storage");
    Reopen();
    steps.PlaySession();
    app.Screenshot("complete-not-sent");
    EXPECT_TRUE(app.ShowsText("log in once more"));
    EXPECT_EQ(LocalParticipantSession::LoggedInPid(), "");
    EXPECT_TRUE(IsStored(ResourceStore::PARTICIPANT) && IsStored(ResourceStore::PARTICIPANTPROGRESSRECORD));
    // The final session is on this device alone, so the backend holds them for it still.
    EXPECT_EQ(backend.CountCalls("/logout"), 0);
    EXPECT_EQ(backend.ParticipantOf(pid)["device"], Json(LSLHelper::StreamName()));
    EXPECT_EQ(backend.FetchFrom("tablet2", pid), "ParticipantLockedToAnotherDevice");
    steps.LeaveSession();

    backend.Heal();
    // Four more files join the one that was refused, so a complete upload leaves 1 + 4 = 5 on the
    // backend.
    for (const char* name : {"2", "3", "4", "5"})
        app.Write(Format("user/lab1_mystudy_1_rest_{0}.csv", name), "rows");
    steps.LogIn(pid, backend.password);
    app.Screenshot("complete-uploading");
    app.Tap("OkButton");
    app.Advance(500ms);
    ASSERT_EQ(app.Scene(), "SessionComplete") << "OK waits for the upload";
    steps.PlaySession();
    EXPECT_EQ(backend.Files(pid).size(), 5);
    EXPECT_FALSE(app.IsShown("UploadError"));
    // Deleting the records here and releasing the participant on the backend both wait for the
    // whole upload, so the participant is not freed while data exists on this device alone.
    EXPECT_FALSE(IsStored(ResourceStore::PARTICIPANT) || IsStored(ResourceStore::PARTICIPANTPROGRESSRECORD));
    EXPECT_EQ(backend.CountCalls("/logout"), 1);
    EXPECT_EQ(backend.ProgressOf(pid).size(), 1);

    app.device.Become("second-device");
    Enter(); // the backend has let go of the first
    EXPECT_TRUE(app.ShowsText("last session of the study"));
}

TEST_F(PortalTest, ARunStartedOfflineUploadsOnceTheNetworkIsBack) {
    AddStudy({Group({"Rest"}), Group({"Rest"})});
    Enter();
    app.device.online = false;
    // The start itself runs without a network and is not repeated once it returns, so the upload
    // cannot rely on anything fetched at the start.
    steps.StartApp();
    app.device.online = true;
    Finish("Rest", 1);
    Reopen();
    app.Advance(2s);
    EXPECT_EQ(app.Scene(), "SessionComplete");
    EXPECT_FALSE(app.ShowsText("could not be uploaded"));
    EXPECT_EQ(backend.ProgressOf(pid).size(), 1);
}
