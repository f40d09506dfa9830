/*
 * Runs the app from the language chooser through the preloader to the login form, an unfinished
 * form or the portal, and checks how a start treats what earlier runs left behind. StartApp and
 * Restart stand for a new run of the program, while files, preferences and holds stay on the
 * device. A case therefore damages or prepares those, or the backend's answers, before the start,
 * and then reads the scene, the store and the backend's calls. Failures and answers set on the
 * backend are cleared with Heal before the part that needs it to work. The later cases follow a
 * release of a participant that was cut short, where the hold on the device and the lock on the
 * backend have to be brought back into agreement.
 */
#include "core/sync/Holds.h"
#include "core/sync/SyncManager.h"
#include "core/util/LSLHelper.h"
#include "core/util/TimeKeeper.h"
#include "participant/common/ParticipantUtils.h"
#include "platform/storage/Preferences.h"
#include "tests/participant/ParticipantFixture.h"
#include "tests/support/WithoutFileRights.h"
#include "tools/devbackend/Backend.h"

using StartupTest = ParticipantFixture;

TEST_F(StartupTest, TheChooserCyclesWithoutRememberingUntilALanguageIsPicked) {
    app.Open("LanguageChooser");
    // The looks fall 0.9 s, 2.4 s and 4.2 s after the opening, and find English, Spanish and
    // English again.
    app.Advance(900ms);
    app.Screenshot("language");
    EXPECT_TRUE(app.ShowsText("Choose your language"));
    app.Advance(1500ms);
    EXPECT_TRUE(app.ShowsText("Elige tu idioma"));
    app.Advance(1800ms);
    EXPECT_TRUE(app.ShowsText("Choose your language"));
    EXPECT_FALSE(Preferences::Has("selected-locale"));

    app.Advance(600ms); // into a fade-out
    app.Choose("Language", "Español");
    app.Advance(1s);
    // Eight looks spread over 3.5 s, longer than the cycling took to change the language above.
    // Full opacity also shows that the fade-out interrupted by the choice was undone.
    for (int i = 0; i < 8; ++i, app.Advance(500ms))
        ASSERT_TRUE(Find("Welcome")->opacity() == 1 && app.ShowsText("Elige tu idioma"));

    app.Restart();
    // With a stored choice the chooser shows no welcome and passes straight on to the preloader.
    app.Open("LanguageChooser");
    EXPECT_FALSE(app.IsShown("Welcome"));
    app.WaitForScene("Preloader", 400ms);
    app.Screenshot("preloader");
    EXPECT_EQ(Localization::Get().SelectedLocale(), "es");
}

TEST_F(StartupTest, PickingTheLanguageTheDropdownHoldsIsNoChange) {
    app.Open("LanguageChooser");
    app.Advance(500ms);
    app.Choose("Language", "English");
    // 0.5 s and 1.8 s make 2.3 s, by which time an undisturbed cycle has reached Spanish.
    app.Advance(1800ms);
    EXPECT_TRUE(app.ShowsText("Elige tu idioma")) << "still cycling";
    EXPECT_FALSE(Preferences::Has("selected-locale"));
}

TEST_F(StartupTest, ContinueTakesTheDropdownsLanguageNotTheOneShown) {
    app.Open("LanguageChooser");
    app.Advance(2400ms);
    // The cycling switches the locale in force, not just the text, so storing that locale on
    // Continue would save "es" while the dropdown says English.
    ASSERT_EQ(Localization::Get().SelectedLocale(), "es");
    app.Tap("Continue");
    app.WaitForScene("Preloader", 20ms);
    EXPECT_EQ(Preferences::GetString("selected-locale"), "en");
}

TEST_F(StartupTest, AMissingLiblslEndsInTheLoadingFailedDialog) {
    app.device.kind = Device::Kind::Windows;
    app.settings.Override("lslLibrary", "no-such-liblsl");
    app.Restart();
    app.Open("Preloader");
    // The dialog is due between 9.9 s and 10.9 s after the opening; until then the preloader keeps
    // waiting for the library.
    app.Advance(9900ms);
    EXPECT_FALSE(app.IsShown("LoadingFailedDialog"));
    app.Advance(1s);
    app.Screenshot("preloader-failed");
    EXPECT_FALSE(app.IsShown("PreloadingSpinner"));
    EXPECT_TRUE(app.log.Contains("no-such-liblsl") && app.log.Contains("Restart: Marker is not ready"));
    // The start does not turn to the backend before the library is ready.
    EXPECT_TRUE(backend.calls.isEmpty());
    app.Tap("Quit");
    EXPECT_TRUE(app.device.hasQuit);

    // Quitting only sets a flag on the test device, so the same dialog can still be used to
    // restart, now with a library that loads.
    app.settings.Override("lslLibrary", BINARY_DIR "/libfakelsl.so");
    app.Tap("Restart");
    app.Advance(11s);
    EXPECT_EQ(app.Scene(), "Preloader");
    app.WaitForScene("ParticipantLogin", 2s);
    EXPECT_EQ(FindAllWithTag("markers").size(), 1) << "the restart's own, kept across the load";
}

TEST_F(StartupTest, TheRememberedParticipantResumesWhereTheyLeftOff) {
    steps.StartApp();
    steps.LogIn(backend.pids[0], backend.password);
    // Neither form is filled in yet, so each start leads to the first one that is missing: the
    // biography, then the settings.
    steps.StartApp();
    ASSERT_EQ(app.Scene(), "ParticipantBio");
    steps.FillInBiography();
    steps.StartApp();
    ASSERT_EQ(app.Scene(), "ParticipantSettings");
    steps.FillInSettings();

    // The participant and the study are both stored by now, so the portal must open without the
    // backend.
    backend.Fail("/");
    steps.StartApp();
    EXPECT_EQ(app.Scene(), "AssessmentPortal");

    backend.Heal();
    ResourceStore::DeleteResource(ResourceStore::STUDY, backend.sid);
    steps.StartApp();
    EXPECT_EQ(steps.OpenTasks(), QStringList{"Middle Fish II"}) << "the study is fetched afresh";

    // Without this file there is nobody to resume, so the remembered login has to be dropped as
    // well, not just passed over.
    ResourceStore::DeleteResource(ResourceStore::PARTICIPANT, backend.pids[0]);
    steps.StartApp();
    EXPECT_EQ(app.Scene(), "ParticipantLogin");
    EXPECT_EQ(LocalParticipantSession::LoggedInPid(), "");
}

TEST_F(StartupTest, AnUnreadableParticipantFileLeadsToTheLoginFormAndStays) {
    AddStudy({Group({"Middle Fish"})});
    Enter();
    Finish("MiddleFish", 0);
    // Only the participant's file is damaged. The progress file beside it still holds the block
    // finished after the login, which must not be lost to a fresh download.
    app.Write("system/p" + pid, "damaged");

    steps.StartApp();
    app.Tap("ContinueAs");
    steps.LogIn(pid, backend.password);
    EXPECT_TRUE(app.ShowsText("cannot be read"));
    EXPECT_FALSE(app.IsShown("ContinueAs"));
    EXPECT_EQ(app.Read("system/p" + pid), "damaged");
    EXPECT_EQ(ResourceStore::ProgressOf(pid).size(), 1) << "a download would have replaced it";
}

TEST_F(StartupTest, AfterAStartWithoutTheBackendLoginAndSignupWorkOnceItIsBack) {
    // Status 0 stands for a connection that closes without an answer.
    backend.Answer("/sync/login", 0);
    steps.StartApp();
    ASSERT_EQ(app.Scene(), "ParticipantLogin");
    // The second answer arrives with status 200 but carries nothing beyond an access token, and
    // must be refused like a failed one.
    const std::pair<const char*, const char*> answers[] = {
        {"", "Connection closed"}, {R"({"accessToken":{"jwtToken":"A"}})", "IncompleteAnswer"}};
    for (const auto& [answer, error] : answers) {
        backend.Heal();
        // An empty text selects status 0, and other text is sent as the body with status 200.
        backend.Answer("/sync/login", *answer ? 200 : 0, answer);
        backend.calls.clear();
        steps.LogIn(backend.pids[0], backend.password);
        EXPECT_EQ(ErrorOf("Email"), error);
        EXPECT_EQ(backend.calls, QStringList{"POST /sync/login"}) << "once for each try";
    }

    backend.Heal();
    backend.calls.clear();
    app.Tap("Signup/Signup");
    steps.Settle();
    app.Type("StudyName", backend.sid);
    app.Type("Password", "one secret");
    app.Type("ConfirmPassword", "one secret");
    app.Tap("Submit");
    app.Advance(2s);
    EXPECT_TRUE(app.IsShown("SuccessDialog")) << app.TextOf("ResponseError").toStdString();
    app.Tap("SuccessDialog/DialogBg/Panel/Ok");
    steps.Settle();
    steps.LogIn(backend.pids[0], backend.password);
    EXPECT_EQ(app.Scene(), "ParticipantBio");
    // The calls were cleared before the signup, so a single sign-in has served both the signup and
    // the login after it.
    EXPECT_EQ(backend.CountCalls("/sync/login"), 1);
}

TEST_F(StartupTest, AStudyAnswerWithoutItsIdStoresNoStudy) {
    steps.StartApp();
    steps.Enter(backend.pids[0], backend.password);
    // With the study gone from the device, the start has to ask for it again and gets an object
    // without an id.
    ResourceStore::DeleteResource(ResourceStore::STUDY, backend.sid);
    backend.Answer("/study", 200, "{}");
    steps.StartApp();
    // The pattern would also catch a study file named without any id.
    EXPECT_EQ(app.List("system", "s*"), QStringList());
    EXPECT_EQ(app.Scene(), "AssessmentPortal");
}

TEST_F(StartupTest, ALockThatTheRefreshedStudyAddsHoldsAtOnce) {
    AddStudy({Group({"Middle Fish"})});
    Enter();
    // The logout is recorded as an hour ago, which the group's lock of 0 hours lets pass.
    const auto participant = ParticipantUtils::Stored(pid);
    participant->lastLogoutTime = TimeKeeper::UTCNow();
    ParticipantUtils::Store(participant);
    app.clock.Advance(1h);

    Json study = backend.StudyOf("my.study");
    study["schedules"]["values"][0]["assessmentGroups"][0]["timelock"]["hours"] = 48;
    // Only the backend's copy gets the lock. The start must judge the participant by the study it
    // has just fetched, not by the stored one that still lets them in.
    backend.Server().database.Put("study", "my.study", study);
    steps.StartApp();
    EXPECT_EQ(app.Scene(), "ParticipantLogin");
    // The participant is not logged in but still remembered, which is why the login form can offer
    // to continue as them.
    EXPECT_EQ(app.Get<LocalParticipantSession>()->CurrentParticipant(), nullptr);
    EXPECT_EQ(LocalParticipantSession::LoggedInPid(), pid);
    app.Tap("ContinueAs");
    // 48 hours less the one that has passed leaves about 47, which is 1 whole day and some 23
    // hours.
    EXPECT_EQ(Handle(Find("ResponseError")).Get("args").toStringList().value(0), "1")
        << "day of the two left";
}

// Nothing played could be saved: the start says so, naming the folder and why, and the program ends with an
// error rather than let anyone play.
TEST_F(StartupTest, ADataFolderThatCannotBeWrittenStopsTheStartAndSaysWhich) {
    const auto expectStopped = [this](const QString& folder, const QString& reason) {
        app.Restart();
        app.Open("Preloader");
        app.Advance(1s);
        EXPECT_TRUE(app.IsShown("DataFolderUnwritableDialog")) << folder;
        EXPECT_FALSE(app.IsShown("LoadingFailedDialog"));
        EXPECT_TRUE(app.ShowsText(folder) && app.ShowsText(reason)) << folder << ": " << reason;
        // Twice as long as the wait for the library in the case above, to show that the start
        // neither goes on nor puts up the other dialog.
        app.Advance(20s);
        EXPECT_EQ(app.Scene(), "Preloader");
        app.Screenshot("preloader-unwritable");
        app.Tap("DataFolderUnwritableDialog/DialogBg/Panel/Quit");
        EXPECT_TRUE(app.device.hasQuit);
        EXPECT_NE(app.device.exitCode, 0);
        // The device outlives the run, so a flag left standing would let the next call pass
        // without quitting.
        app.device.hasQuit = false;
    };
    const QString user = app.device.DataFolder() + "/user", system = app.device.DataFolder() + "/system";

    // A file where the folder should be.
    app.Write("user", "");
    expectStopped(user, "Not a directory");
    QFile::remove(user);
    EXPECT_TRUE(backend.calls.isEmpty());

    // A remembered participant whose folder has become read-only learns it before playing.
    AddStudy({Group({"Middle Fish"})});
    Enter();
    ASSERT_EQ(app.Scene(), "AssessmentPortal");
    // The owner may still read and enter the folder, so the remembered participant is found, but
    // nothing new can be written there.
    QFile::setPermissions(system, QFile::ReadOwner | QFile::ExeOwner);
    {
        // A privileged user such as root may write in spite of the folder's permissions, so the
        // case gives up that right until the scope ends.
        const WithoutFileRights asAnyUser;
        expectStopped(system, "Permission denied");
    }
    QFile::setPermissions(system, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    steps.StartApp();
    EXPECT_EQ(app.Scene(), "AssessmentPortal") << "as it was";
}

// A run killed after the backend let go of a participant being released, and before they were deleted here,
// leaves them stored here but held for no device, where a second device could take them.
TEST_F(StartupTest, AStartLocksAParticipantWhoseReleaseWasCutShortToThisDeviceAgain) {
    AddStudy({Group({"Middle Fish"})});
    Enter();
    Finish("MiddleFish", 0);
    const auto played = ResourceStore::ProgressOf(pid);
    // An empty device is how the backend marks a participant whom nobody holds.
    backend.SetParticipant(pid, {{"device", ""}});
    backend.SetProgress(
        pid, Json::array({{{"pid", pid.toStdString()}, {"task", "Relax"}}})); // a download would add it
    // The hold notes how many records had been uploaded when the release began, here the one block
    // of Middle Fish.
    Holds::BeginLetGo(pid, 1);

    // Offline, or refused: it waits for the next start, and nobody plays here meanwhile: another device
    // may take them once the backend has let go.
    for (const bool online : {false, true}) {
        // The first turn is offline and the second has the login refused; both must leave the hold
        // in place for the next start.
        app.device.online = online;
        backend.Fail("/participants/login");
        steps.StartApp();
        EXPECT_EQ(app.Scene(), "ParticipantLogin") << online;
        EXPECT_EQ(backend.ParticipantOf(pid)["device"], "") << online;
        EXPECT_TRUE(app.Get<SyncManager>()->WhyNotHere(pid)) << online;
    }

    backend.Heal();
    steps.StartApp();
    EXPECT_EQ(app.Scene(), "AssessmentPortal");
    EXPECT_EQ(backend.ParticipantOf(pid)["device"], Json(LSLHelper::StreamName()));
    EXPECT_EQ(backend.FetchFrom("tablet2", pid), "ParticipantLockedToAnotherDevice");
    EXPECT_FALSE(app.Get<SyncManager>()->WhyNotHere(pid));
    // The device has Middle Fish and the backend has Relax, so a merge gives 1 + 1 = 2 records.
    // Keeping either side alone would give 1.
    const auto merged = ResourceStore::ProgressOf(pid);
    EXPECT_EQ(merged.size(), played.size() + 1) << "the backend's block is merged, for the next upload";
    EXPECT_TRUE(std::ranges::any_of(merged, [](const auto& item) { return item.task == "Relax"; }));
    // The start takes the participant back and does not carry on with the release that was cut
    // short.
    EXPECT_EQ(backend.CountCalls("/logout"), 0);
}

// Another device took them after the logout that the killed run made: its lock and progress stay. With
// nothing new here the deletion is made; with what came after the upload they stay, and the researcher is
// told. Either way nobody plays here before that is settled.
struct TakenElsewhere : StartupTest, testing::WithParamInterface<bool> {};

TEST_P(TakenElsewhere, AStartLeavesAParticipantWhomAnotherDeviceTookMeanwhileToIt) {
    const bool cameAfter = GetParam();
    AddStudy({Group({"Middle Fish"})});
    Enter();
    Finish("MiddleFish", 0);
    // Counted before the block that may follow. When one does, the device has 2 records against 1
    // sent, so one would be lost by deleting them; otherwise 1 against 1 leaves nothing to keep.
    const int sent = int(ResourceStore::ProgressOf(pid).size());
    if (cameAfter)
        Finish("MiddleFish", 1);
    backend.SetParticipant(pid, {{"device", ""}});
    // The lock has to be cleared first, or the other device would be turned away. The empty result
    // means that it got the participant.
    ASSERT_EQ(backend.FetchFrom("tablet2", pid), "");
    const Json theirs = Json::array({{{"pid", pid.toStdString()}, {"task", "Relax"}}});
    backend.SetProgress(pid, theirs);
    Holds::BeginLetGo(pid, sent);
    Holds::BeginLetGo("lab9@my.study", 0); // released, and deleted here, before the run ended

    steps.StartApp();
    EXPECT_EQ(backend.ParticipantOf(pid)["device"], "tablet2");
    EXPECT_EQ(backend.ProgressOf(pid), theirs);
    // The hold of lab9 is gone in both cases, as nothing of that participant is left here to
    // settle.
    EXPECT_EQ(Holds::All(), cameAfter ? QStringList{pid} : QStringList());
    EXPECT_EQ(backend.CountCalls("/logout"), 0);
    EXPECT_EQ(IsStored(ResourceStore::PARTICIPANT), cameAfter);
    EXPECT_EQ(IsStored(ResourceStore::PARTICIPANTPROGRESSRECORD), cameAfter);
    // The researcher has something to be told only when records stayed behind.
    EXPECT_EQ(Holds::TakeUntold().size(), cameAfter ? 1 : 0);
    EXPECT_EQ(app.Scene(), "ParticipantLogin");
    if (cameAfter) { // nor at the next start, nor by a login: the record says who holds them
        steps.StartApp();
        EXPECT_EQ(app.Scene(), "ParticipantLogin");
        steps.LogIn(pid, backend.password);
        EXPECT_EQ(app.Scene(), "ParticipantLogin");
        EXPECT_EQ(Handle(Find("ResponseError")).Get("key").toString(), "HeldOnAnotherDevice");
        EXPECT_EQ(Holds::Of(pid).state, Holds::State::HeldElsewhere);
        EXPECT_EQ(backend.ProgressOf(pid), theirs);
        EXPECT_EQ(backend.ParticipantOf(pid)["device"], "tablet2");
    }
}
INSTANTIATE_TEST_SUITE_P(StartupTest, TakenElsewhere, testing::Bool());
