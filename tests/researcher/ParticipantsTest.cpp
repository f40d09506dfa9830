/*
 * Drives the editor's Participants tab and compares three places after each step: the Online and
 * On Device lists, the files under system and user on this device, and the backend's own records.
 * A tap on sync in the Online list locks a participant to this device and stores them; in the On
 * Device list it uploads their files and progress, logs them out on the backend and deletes them
 * here. Faults are staged on the backend, often from within its intercept, so that they strike at
 * one point of a release. Time moves by Advance, which decides how far a release has come.
 */
#include "core/catalogue/TaskConfig.h"
#include "core/model/Participant.h"
#include "core/model/ParticipantProgressBlockEndItem.h"
#include "core/session/LocalParticipantSession.h"
#include "core/session/Session.h"
#include "core/sync/Holds.h"
#include "core/sync/ResourceStore.h"
#include "core/sync/SyncManager.h"
#include "core/util/LSLHelper.h"
#include "platform/controls/Controls.h"
#include "platform/records/RecordJson.h"
#include "tests/researcher/EditorTest.h"
#include "tools/devbackend/Backend.h"
#include "tools/devbackend/Documents.h"
#include "ui/progress/MicroOpProgressSpinner.h"
#include "ui/progress/QVActionButton.h"

#include <QFileInfo>

namespace {

struct ParticipantLists : EditorTest {
    void Open() {
        researcher.JumpToEditor(backend.sid);
        researcher.ShowTab("Participants");
    }
    QStringList Listed(const QString& list) {
        QStringList names;
        for (const QQuickItem* row : researcher.Rows(list))
            names << row->objectName().section('@', 0, 0);
        return names;
    }
    // Settle lets the request run on before the next step. Tests that must act during a release
    // call app.Tap themselves.
    void Tap(const QString& pid, const QString& button) {
        app.Tap(researcher.ControlOf(pid, button));
        researcher.Settle();
    }

    // Copied from the backend, which belongs to the base class and so is built before these.
    const QString lab1 = backend.pids[0], lab2 = backend.pids[1], lab3 = backend.pids[2];
};

} // namespace

TEST_F(ParticipantLists, LoginsAreGeneratedAtTheSiteThatIsListed) {
    Open();
    app.Choose("Picker", "+");
    // The first name is a letter shorter than the accepted lab, and the second holds a digit.
    for (const char* name : {"ab", "north1"}) {
        researcher.Answer("AddSiteDialog", name);
        EXPECT_TRUE(Shows("AddASiteInvalidSiteNameError")) << name;
    }
    // Trimmed and without regard to case this is lab, which exists already.
    researcher.Answer("AddSiteDialog", " Lab ");
    EXPECT_TRUE(Shows("SiteAlreadyExists"));
    // The button must be ready again after a refusal, or the dialog could not be answered a second
    // time.
    EXPECT_EQ(app.Get<QVActionButton>("AddSiteDialog/DialogBg/Panel/Ok")->State(), ProgressState::NORMAL);
    app.Screenshot("editor-add-site");
    researcher.Answer("AddSiteDialog", "north");
    app.Choose("Picker", "north");

    // A new site puts the picker back on the first one, and "+" must not bring the earlier choice back.
    app.Choose("Picker", "+");
    researcher.Answer("AddSiteDialog", "east");
    EXPECT_EQ(Dropdown(Find("Picker")).Options(), QStringList({"east", "lab", "north", "+"}));
    app.Choose("Picker", "+");
    TapIn("AddSiteDialog", "Cancel");
    // No site is chosen here: the picker is back on east, the first one, so the logins below must
    // be made there.
    app.Tap("Add Button Sizing Panel/Add");
    for (const char* count : {"0", "51", "ten"}) {
        researcher.Answer("GenerateLoginsDialog", count);
        EXPECT_TRUE(Shows("LoginGenerationParameterError")) << count;
    }
    app.device.online = false;
    researcher.Answer("GenerateLoginsDialog", "2");
    EXPECT_TRUE(Shows("You are currently offline."));
    app.device.online = true;
    researcher.Answer("GenerateLoginsDialog", "2");
    // Numbering starts at 1, so the attempt made offline has used up no logins.
    EXPECT_EQ(Listed("Online"), QStringList({"east1", "east2"}));
}

TEST_F(ParticipantLists, ASiteWhoseLoginsWouldNameFilesTooLongIsRefused) {
    Open();
    const int longest = LSLHelper::LongestSiteName(backend.sid);
    app.Choose("Picker", "+");
    researcher.Answer("AddSiteDialog", QString(longest + 1, 'x'));
    EXPECT_TRUE(Shows("AddASiteSiteNameTooLong", {QString::number(longest)}));
    app.Screenshot("editor-site-too-long");
    // The name that is one letter too long is refused here, without asking the backend. The limit
    // depends on the study's id, so it is computed rather than written down.
    EXPECT_EQ(backend.CountCalls("POST /studies/" + backend.sid + "/siteSpec"), 0);
    researcher.Answer("AddSiteDialog", QString(longest, 'x'));
    EXPECT_EQ(Dropdown(Find("Picker")).Options(), QStringList({"lab", QString(longest, 'x'), "+"}));
}

TEST_F(ParticipantLists, PagesHoldEightyAndAFailureKeepsTheRows) {
    // With the three logins the backend starts with this makes 160, two full pages of 80. The one
    // generated next is lab161, alone on page 3.
    backend.AddLogins(backend.sid, "lab", 157);
    Open();
    EXPECT_EQ(Listed("Online").size(), 80);
    researcher.GenerateLogins(1);
    EXPECT_EQ(app.TextOf("Online/Pagination/PageCount"), "3");
    EXPECT_EQ(Listed("Online"), QStringList{"lab161"});
    app.CanReach(Find("Online/Pagination/Prev"));
    app.Screenshot("editor-last-page");

    // Cleared so that the check below sees just the requests made by typing page numbers.
    backend.calls.clear();
    // Page 4 lies past the last one, 0 before the first, and x is no number: none of them may
    // cause a request.
    for (const char* page : {"4", "x", "0"})
        app.Type("Online/Pagination/PageInput", page);
    researcher.Settle();
    EXPECT_THAT(backend.calls, testing::IsEmpty());
    app.Type("Online/Pagination/PageInput", "2");
    researcher.Settle();
    backend.Fail("startAt");
    app.Tap("Online/Pagination/Prev");
    researcher.Settle();
    EXPECT_TRUE(Shows("UnknownError"));
    // Going back from page 2 failed, so its rows, lab81 to lab160, must stay and still work: the
    // password of the last one can be copied.
    EXPECT_EQ(Listed("Online").first(), "lab81");
    EXPECT_EQ(researcher.CopyPassword("lab160@sample.study"), backend.password);
}

TEST_F(ParticipantLists, AParticipantMovesToTheDeviceAndBack) {
    // One who is held by another device gets a device button that names it, and no sync button.
    backend.SetParticipant(lab2, {{"device", "tablet7"}});
    backend.SetParticipant(lab3, {{"family", 4}, {"relationship", "Sibling"}});
    // Both files are unreadable as participants, but just the one of the listed site is reported.
    app.Write("system/plab9@sample.study", "damaged");
    app.Write("system/pnorth1@sample.study", "another site");
    Open();
    EXPECT_TRUE(app.log.Contains("lab9@sample.study could not be read."));
    EXPECT_FALSE(app.log.Contains("north1"));
    Tap(lab1, "sync");
    EXPECT_EQ(Listed("On Device"), QStringList{"lab1"});
    EXPECT_EQ(Listed("Online"), QStringList({"lab2", "lab3"}));
    EXPECT_TRUE(ResourceStore::ShouldKeepResource(ResourceStore::PARTICIPANT, lab1));
    app.Screenshot("editor-participants");
    EXPECT_FALSE(app.IsShown(researcher.ControlOf(lab2, "sync")));
    Tap(lab2, "device");
    EXPECT_TRUE(app.ShowsText("tablet7"));
    app.Screenshot("editor-participant-device");
    app.Tap("ToolTip");

    // Logs lab1 in from the stored record, so that the end can check that a finished release
    // clears the current participant too.
    auto* login = app.Get<LocalParticipantSession>();
    login->LoginParticipant(
        ResourceStore::DeserializeResource<Model::Participant>(ResourceStore::PARTICIPANT, lab1));
    app.Write("user/lab1_samplestudy_1.csv", "data");
    // The request refused, the status and the error to be shown. In the last case the backend does
    // log the participant out and then answers with a page instead of JSON, so the device must
    // lock them again to be named as holder below.
    const std::tuple<QString, int, QString> faults[] = {
        {"PUT /storage", 400, "HTTP 400 Bad Request"},
        {"/logout", 400, "UnknownError"},
        {"/logout", 200, "Something isn't right. Try again later."}, // carried out, with an answer of no use
    };
    for (const auto& [refused, status, error] : faults) {
        if (status == 200)
            backend.AnswerAfter(refused, status, "<html>");
        else
            backend.Fail(refused);
        Tap(lab1, "sync");
        app.Advance(2s);
        EXPECT_TRUE(Shows(error)) << "the transfer's own error, not the report that follows it";
        EXPECT_EQ(Listed("On Device"), QStringList{"lab1"}) << refused;
        EXPECT_EQ(backend.ParticipantOf(lab1)["device"], Json(LSLHelper::StreamName())) << refused;
        backend.Heal();
        app.Advance(6s);
    }
    // With no fault left the same tap goes all the way: the file is in the cloud, the login is
    // cleared and the record is gone.
    Tap(lab1, "sync");
    EXPECT_EQ(Listed("Online").size(), 3);
    EXPECT_EQ(backend.File(lab1, "lab1_samplestudy_1.csv"), "data");
    EXPECT_FALSE(login->CurrentParticipant());
    EXPECT_THAT(app.List("system", "*lab1@*"), testing::IsEmpty());
}

TEST_F(ParticipantLists, AnUploadGoesOnToReleaseTheParticipantAfterTheEditorHasClosed) {
    backend.LogInParticipant(lab1, true);
    app.Write("user/lab1_samplestudy_1.csv", "data");
    Open();
    // Tapped without Settle, so that the editor closes while the upload is still running.
    app.Tap(researcher.ControlOf(lab1, "sync"));
    app.Open("ResearcherPortal");
    app.Advance(5s);
    EXPECT_EQ(backend.File(lab1, "lab1_samplestudy_1.csv"), "data");
    EXPECT_EQ(backend.CountCalls("/logout"), 1);
    EXPECT_FALSE(app.Get<LocalParticipantSession>()->CurrentParticipant());
    EXPECT_THAT(app.List("system", "*lab1@*"), testing::IsEmpty());
}

TEST_F(ParticipantLists, AReleaseDeletesNothingThatCameAfterItsUploadBegan) {
    backend.LogInParticipant(lab1, true);
    auto* login = app.Get<LocalParticipantSession>();
    // Ends the login but leaves the record on the device, so the participant is stored here
    // without being the current one.
    login->SetCurrentParticipant(nullptr);
    const QString sent = "user/lab1_samplestudy_1.csv", recorded = "user/lab1_samplestudy.xdf";
    app.Write(sent, "data");
    // The predicate is called after isSent has returned, so it copies the bytes instead of
    // referring to them.
    const auto isSent = [&](const QByteArray& bytes) {
        return [=, this] { return backend.File(lab1, QFileInfo(sent).fileName()) == bytes; };
    };
    const Model::ParticipantProgressBlockEndItem block(lab1, "", "Breathe", 1, 1, 0, "2026-12-01T09:00:00Z");

    // The editor closes during the upload, and the participant tries to log in here meanwhile.
    Open();
    app.Tap(researcher.ControlOf(lab1, "sync"));
    app.Open("ParticipantLogin");
    app.Type("InputFields/Email", lab1);
    app.Type("InputFields/Password", backend.password);
    app.Tap("Login");
    // Long enough for the login to be refused, short enough for the upload to be still under way.
    // The assertion after it guards this timing.
    app.Advance(400ms);
    ASSERT_EQ(backend.CountCalls("/logout"), 0) << "the upload ended before the login";
    EXPECT_TRUE(Shows("ParticipantBeingReleased"));
    EXPECT_FALSE(login->CurrentParticipant());
    // A recorder goes on writing after the files were announced.
    app.WaitFor(isSent("data"));
    // This file was not among those announced, so deleting the participant now would lose it. The
    // release must stop before the logout.
    app.Write(recorded, "eeg");
    app.Advance(5s);
    EXPECT_EQ(backend.CountCalls("/logout"), 0);
    EXPECT_TRUE(ResourceStore::IsParticipantOnDevice(lab1));
    EXPECT_EQ(app.Read(recorded), "eeg");

    // A block that ends during the upload, with the editor open.
    backend.Heal();
    Open();
    // The bytes differ from those of the first upload, so the wait below can't be met by the old
    // file.
    app.Write(sent, "more data");
    app.Tap(researcher.ControlOf(lab1, "sync"));
    app.WaitFor(isSent("more data"));
    // Stored after the upload began, so the backend does not have this block, and the release must
    // be called off to keep it.
    ResourceStore::SerializeParticipantProgressBlockEndItem(lab1, block);
    app.Advance(5s);
    EXPECT_TRUE(Shows("ReleaseCalledOff", {lab1}));
    app.Screenshot("editor-release-called-off");
    EXPECT_EQ(Listed("On Device"), QStringList{"lab1"});
    EXPECT_EQ(ResourceStore::ProgressOf(lab1).last(), block);
    EXPECT_EQ(backend.CountCalls("/logout"), 0);

    // Nothing came during this one, so it sends the rest and lets go.
    app.Advance(5s);
    Tap(lab1, "sync");
    app.Advance(5s);
    // The recording is uploaded under a name with 14 digits added, so it is looked up by pattern
    // and not by its local name.
    const QStringList recordings =
        backend.Files(lab1).filter(QRegularExpression("^lab1_samplestudy_\\d{14}\\.xdf$"));
    ASSERT_EQ(recordings.size(), 1) << backend.Files(lab1).join(", ").toStdString();
    EXPECT_EQ(backend.File(lab1, recordings[0]), "eeg");
    EXPECT_EQ(backend.ProgressOf(lab1).back()["task"], "Breathe");
    EXPECT_EQ(backend.CountCalls("/logout"), 1);
    EXPECT_THAT(app.List("system", "*lab1@*"), testing::IsEmpty());
    EXPECT_THAT(app.List("user", "lab1_*"), testing::IsEmpty());
}

TEST_F(ParticipantLists, AReleaseThatStopsShortLeavesTheParticipantLockedHereAndNoOtherDeviceTakesThem) {
    backend.LogInParticipant(lab1, true);
    app.Get<LocalParticipantSession>()->SetCurrentParticipant(nullptr);
    const Json thisDevice = LSLHelper::StreamName();
    const auto held = [&] { return backend.ParticipantOf(lab1)["device"]; };
    // The three seconds let the whole release run, including a lock that it takes again after the
    // logout.
    const auto release = [&] {
        Tap(lab1, "sync");
        app.Advance(3s);
    };

    // A block ends while the backend carries out the logout, and the editor has been closed meanwhile.
    const Model::ParticipantProgressBlockEndItem block(lab1, "", "Breathe", 1, 1, 0, "2026-12-01T09:00:00Z");
    // A copy of the backend's own handler. The wrappers hold it by value; calling the member from
    // inside one would call the wrapper itself again.
    const auto passOn = backend.Server().intercept;
    backend.Server().intercept = [&, passOn](const DevBackend::Request& request) {
        // The block is stored before the logout is passed on, so it is there by the time the
        // answer comes back.
        if (request.path.endsWith("/logout"))
            ResourceStore::SerializeParticipantProgressBlockEndItem(lab1, block);
        return passOn(request);
    };
    Open();
    app.Tap(researcher.ControlOf(lab1, "sync"));
    app.Open("ResearcherPortal");
    app.Advance(3s);
    backend.Server().intercept = passOn;
    ASSERT_EQ(backend.CountCalls("/logout"), 1);
    // The logout did go out, once, so this can hold only because the device has locked the
    // participant again.
    EXPECT_EQ(held(), thisDevice);
    // FetchFrom acts as another device. It returns the error's key, or an empty string when that
    // device gets the participant.
    EXPECT_EQ(backend.FetchFrom("tablet2", lab1), "ParticipantLockedToAnotherDevice");
    Open();
    EXPECT_TRUE(Shows("ReleaseCalledOff", {lab1})) << "told when the editor opens again";
    EXPECT_EQ(Listed("On Device"), QStringList{"lab1"});
    EXPECT_EQ(Listed("Online"), QStringList({"lab2", "lab3"}));

    // The backend carries out the logout, but its answer is lost.
    backend.AnswerAfter("/logout", 0);
    release();
    EXPECT_TRUE(Shows("Connection closed"));
    EXPECT_EQ(held(), thisDevice);
    EXPECT_EQ(backend.FetchFrom("tablet2", lab1), "ParticipantLockedToAnotherDevice");
    EXPECT_EQ(Listed("On Device"), QStringList{"lab1"});

    // Nor can it lock them again: they are listed as free, and fetching them locks them without a change.
    backend.Server().intercept = [&, passOn](const DevBackend::Request& request) {
        if (request.path.endsWith("/logout")) // the lock before the upload goes through
            backend.Fail("downloadToDevice");
        return passOn(request);
    };
    app.Advance(3s);
    release();
    backend.Server().intercept = passOn;
    EXPECT_TRUE(Shows("ReleaseLeftUnlocked", {lab1}));
    app.Screenshot("editor-release-left-unlocked");
    // Nobody holds the participant now, but their record is still here, so they appear in both
    // lists.
    EXPECT_EQ(held(), "");
    EXPECT_EQ(Listed("On Device"), QStringList{"lab1"});
    EXPECT_EQ(Listed("Online"), QStringList({"lab1", "lab2", "lab3"}));

    // Free on the backend, they are taken by another device meanwhile: a release here then sends nothing
    // over that device's progress and leaves its lock alone.
    backend.Heal();
    ASSERT_EQ(backend.FetchFrom("tablet2", lab1), "");
    const Json theirs = Json::array({{{"pid", lab1.toStdString()}, {"task", "Relax"}}});
    backend.SetProgress(lab1, theirs);
    // Earlier releases have added to these counts, so they are taken here and compared afterwards:
    // the refused release must add nothing.
    const int saves = backend.CountCalls("saveParticipantState"), logouts = backend.CountCalls("/logout");
    app.Advance(3s);
    release();
    EXPECT_TRUE(Shows("ParticipantLockedToAnotherDevice"));
    EXPECT_EQ(held(), "tablet2");
    EXPECT_EQ(backend.ProgressOf(lab1), theirs);
    EXPECT_EQ(backend.CountCalls("saveParticipantState"), saves);
    EXPECT_EQ(backend.CountCalls("/logout"), logouts);
    EXPECT_EQ(Listed("On Device"), QStringList{"lab1"});
    backend.SetParticipant(lab1, {{"device", ""}}); // that device lets go of them
    Open();

    // An empty list on the backend shows that fetching does not replace the blocks stored here.
    backend.SetProgress(lab1, Json::array());
    // The participant is in both lists, so the row is picked by list and position instead of by
    // login.
    app.Tap(researcher.InRow("Online", 0, "status/sync"));
    researcher.Settle();
    EXPECT_EQ(held(), thisDevice);
    ASSERT_EQ(ResourceStore::ProgressOf(lab1).size(), 1) << "the block played here stays";
    EXPECT_EQ(ResourceStore::ProgressOf(lab1).last().completedAt, block.completedAt);
    EXPECT_EQ(Listed("Online"), QStringList({"lab2", "lab3"}));
    EXPECT_EQ(backend.FetchFrom("tablet2", lab1), "ParticipantLockedToAnotherDevice");

    // A release that goes through lets the other device have them, with everything played here.
    app.Advance(3s);
    release();
    EXPECT_THAT(app.List("system", "*lab1@*"), testing::IsEmpty());
    EXPECT_EQ(backend.FetchFrom("tablet2", lab1), "");
    EXPECT_EQ(backend.ProgressOf(lab1).back()["task"], "Breathe");
}

// A run that ended between the backend's logout and the deletion is finished by the next start: the record
// must be there while the backend lets go, and gone once the release has ended, however it ended.
TEST_F(ParticipantLists, AReleaseIsRecordedWhileTheBackendLetsGoOfTheParticipant) {
    backend.LogInParticipant(lab1, true);
    app.Get<LocalParticipantSession>()->SetCurrentParticipant(nullptr);
    const Model::ParticipantProgressBlockEndItem block(lab1, "", "Breathe", 1, 1, 0, "2026-12-01T09:00:00Z");
    // Stays empty unless a logout reaches the backend, so a release that never got that far can't
    // pass for a recorded one.
    std::optional<Holds::State> recorded;
    bool addsBlock = false;
    const auto passOn = backend.Server().intercept;
    backend.Server().intercept = [&, passOn](const DevBackend::Request& request) {
        if (request.path.endsWith("/logout")) {
            // Read before the logout is passed on: the record has to be written before the backend
            // can let go.
            recorded = Holds::Of(lab1).state;
            if (addsBlock)
                ResourceStore::SerializeParticipantProgressBlockEndItem(lab1, block);
        }
        return passOn(request);
    };
    Open();

    // The way's name, whether a block comes during the logout, the call that fails, and whether
    // the participant stays. The deletion has to come last, since it leaves nobody here to
    // release.
    const std::tuple<const char*, bool, QString, bool> ways[] = {
        {"called off", true, "", true}, // the logout went, so it is locked here again
        {"logout failed", false, "/logout", true},
        {"deleted", false, "", false},
    };
    for (const auto& [way, withBlock, failing, staysHere] : ways) {
        addsBlock = withBlock;
        // Without this the state from the round before would satisfy the check.
        recorded.reset();
        backend.Heal();
        if (!failing.isEmpty())
            backend.Fail(failing);
        app.Advance(3s);
        Tap(lab1, "sync");
        app.Advance(3s);
        EXPECT_EQ(recorded, Holds::State::BeingReleased) << way;
        EXPECT_EQ(ResourceStore::IsParticipantOnDevice(lab1), staysHere) << way;
        // A participant who stays keeps a hold, but no longer one that is being released, so
        // nothing may speak against using them here.
        EXPECT_EQ(Holds::All(), staysHere ? QStringList{lab1} : QStringList()) << way;
        if (staysHere)
            EXPECT_FALSE(app.Get<SyncManager>()->WhyNotHere(lab1)) << way;
    }
    backend.Server().intercept = passOn;
}

// The backend refused the logout, so it still holds them for this device: a re-lock that fails then is no
// reason to say otherwise.
TEST_F(ParticipantLists, ARefusedLogoutIsToldAsItselfWhenTheReLockFailsToo) {
    backend.LogInParticipant(lab1, true);
    app.Get<LocalParticipantSession>()->SetCurrentParticipant(nullptr);
    Open();
    // The reason given here is what the researcher must read in the end, and not
    // ReleaseLeftUnlocked.
    backend.Fail("/logout", "ParticipantNotFound");
    const auto passOn = backend.Server().intercept;
    backend.Server().intercept = [&, passOn](const DevBackend::Request& request) {
        if (request.path.endsWith("/logout"))
            backend.Answer("downloadToDevice", 0); // and the re-lock's connection drops
        return passOn(request);
    };
    Tap(lab1, "sync");
    app.Advance(3s);
    backend.Server().intercept = passOn;
    backend.Heal();
    EXPECT_TRUE(Shows("ParticipantNotFound"));
    EXPECT_EQ(backend.ParticipantOf(lab1)["device"], Json(LSLHelper::StreamName()));
    EXPECT_EQ(Listed("On Device"), QStringList{"lab1"});
    // Still held for this device, so unlike one left unlocked they are not offered in the Online
    // list as well.
    EXPECT_EQ(Listed("Online"), QStringList({"lab2", "lab3"}));
}

// A row left from a release that ended after the editor was closed and opened again: a second tap must not
// lock to this device one who is stored nowhere.
TEST_F(ParticipantLists, ARowLeftFromAReleaseThatEndedMeanwhileLocksNobodyHere) {
    backend.LogInParticipant(lab1, true);
    app.Get<LocalParticipantSession>()->SetCurrentParticipant(nullptr);
    Open();
    app.Tap(researcher.ControlOf(lab1, "sync"));
    app.Open("ResearcherPortal");
    // Opened before the release has ended, so the list still gets a row for lab1. The two
    // assertions below make sure that the row was there and that the participant has gone since.
    Open();
    ASSERT_EQ(Listed("On Device"), QStringList{"lab1"});
    app.Advance(5s);
    ASSERT_FALSE(ResourceStore::IsParticipantOnDevice(lab1));
    Tap(lab1, "sync");
    app.Advance(3s);
    EXPECT_TRUE(Shows("ParticipantNotOnDevice"));
    // Had the tap begun with a lock, the backend would now name this device as holder of someone
    // it does not store.
    EXPECT_EQ(backend.ParticipantOf(lab1)["device"], "");
    EXPECT_EQ(backend.FetchFrom("tablet2", lab1), "");
}

// A start that could not lock again one whose release a kill cut short tells the researcher, who can.
TEST_F(ParticipantLists, AResumeThatCannotLockTellsTheResearcher) {
    backend.LogInParticipant(lab1, true);
    app.Get<LocalParticipantSession>()->SetCurrentParticipant(nullptr);
    // This line and the next build what a kill leaves behind: the backend has let go, while the
    // hold here still says that a release is running.
    backend.SetParticipant(lab1, {{"device", ""}});
    Holds::BeginLetGo(lab1, int(ResourceStore::ProgressOf(lab1).size()));
    // The connection drops when the device tries to lock them again, so the resume ends without
    // knowing more than before.
    backend.Answer("/participants/login", 0);
    bool ended = false;
    app.Get<SyncManager>()->ResumeInterruptedReleases({app.Get<SyncManager>(), [&] { ended = true; }});
    app.Advance(3s);
    EXPECT_TRUE(ended);
    EXPECT_EQ(Holds::Of(lab1).state, Holds::State::BeingReleased) << "the next start tries again";
    backend.Heal();
    Open();
    EXPECT_TRUE(Shows("ReleaseLeftUnlocked", {lab1}));
    // The backend names no holder, so the participant is offered for fetching, which is how the
    // researcher locks them again.
    ASSERT_EQ(Listed("Online"), QStringList({"lab1", "lab2", "lab3"}));
    app.Tap(researcher.InRow("Online", 0, "status/sync"));
    researcher.Settle();
    EXPECT_EQ(backend.FetchFrom("tablet2", lab1), "ParticipantLockedToAnotherDevice");
}

TEST_F(ParticipantLists, AParticipantHeldForThisDeviceButNotStoredHereCanBeFetchedAgain) {
    // The backend locks them, but its answer never arrives: no error status, so nobody else holds them.
    backend.AnswerAfter("downloadToDevice", 0);
    Open();
    Tap(lab2, "sync");
    EXPECT_TRUE(Shows("Connection closed"));
    EXPECT_EQ(backend.ParticipantOf(lab2)["device"], Json(LSLHelper::StreamName()));
    // The device does not answer the lost reply with a logout: the lock stays, and a second fetch
    // makes use of it.
    EXPECT_EQ(backend.CountCalls("/logout"), 0);
    EXPECT_EQ(Listed("Online"), QStringList({"lab1", "lab2", "lab3"}));
    // The backend names a holder, but it is this device, so sync must stay on offer. It is hidden
    // when another device is named.
    EXPECT_TRUE(app.IsShown(researcher.ControlOf(lab2, "sync")));
    app.Screenshot("editor-held-not-stored");

    backend.Heal();
    app.Advance(3s);
    Tap(lab2, "sync");
    EXPECT_EQ(Listed("On Device"), QStringList{"lab2"});
    EXPECT_TRUE(ResourceStore::IsParticipantOnDevice(lab2));
    EXPECT_EQ(Listed("Online"), QStringList({"lab1", "lab3"}));
}

TEST_F(ParticipantLists, AFailedCloudFileShowsItsOwnError) {
    backend.AddFile(lab1, LSLHelper::PrefixFor(lab1) + "_1.csv", "data");
    // Fails the transfer of the file itself; the error shown must be that of the transfer.
    backend.Fail("GET /storage");
    Open();
    Tap(lab1, "s3sync");
    app.Advance(2s);
    EXPECT_TRUE(Shows("HTTP 400 Bad Request"));
}

TEST_F(ParticipantLists, ADownloadNamesTheCloudFileItLeftAndTakesNoFaultyListForNone) {
    backend.AddFile(lab1, "lab1_samplestudy_1.csv", "data");
    backend.AddFile(lab1, "older upload.csv", "old"); // no file of lab1's, by its name
    Open();
    Tap(lab1, "s3sync");
    app.Advance(2s);
    // The message takes the number of files left and their names. The file left must not appear
    // under user either.
    EXPECT_TRUE(Shows("DownloadLeftFiles", {"1", "older upload.csv"}));
    app.Screenshot("editor-download-left");
    EXPECT_THAT(app.List("user"), testing::ElementsAre("lab1_samplestudy_1.csv"));

    app.Advance(3s);
    // An answer without a list must not be read as an empty list, which would tell the researcher
    // that the cloud holds nothing.
    backend.Answer("s3SignedUrls", 200, "{}");
    Tap(lab1, "s3sync");
    app.Advance(2s);
    EXPECT_TRUE(Shows("IncompleteAnswer"));
    EXPECT_FALSE(Shows("NothingToDownload"));
}

TEST_F(ParticipantLists, EachListAsksOnceBeforeDeletingCloudFiles) {
    for (const QString& pid : backend.pids)
        backend.AddFile(pid, LSLHelper::PrefixFor(pid) + "_1.csv", "data");
    backend.LogInParticipant(lab3, true);
    Open();
    researcher.DownloadFiles(lab1);
    EXPECT_EQ(app.Read("user/lab1_samplestudy_1.csv"), "data");

    Tap(lab1, "s3delete");
    // A wrong acknowledgement is refused before anything is sent.
    researcher.Answer("OnlineDeletionDialog", "delete");
    EXPECT_TRUE(Shows("PasswordErrorIncorrect"));
    EXPECT_EQ(backend.CountCalls("s3Delete"), 0);
    app.Screenshot("editor-erase");
    // Spaces around the acknowledgement don't matter. Once given it covers the Online list, so
    // lab2 below is deleted without being asked about.
    researcher.Answer("OnlineDeletionDialog", ' ' + TaskConfig::CONFIRM_S3_DEL_ACK() + ' ');
    Tap(lab2, "s3delete");
    EXPECT_THAT(backend.Files(lab1) + backend.Files(lab2), testing::IsEmpty());
    // The On Device list has a dialog of its own, which the answer for the other list does not
    // cover. Cancelling keeps the file.
    Tap(lab3, "s3delete");
    TapIn("OnDeviceDeletionDialog", "Cancel");
    EXPECT_EQ(backend.Files(lab3).size(), 1);

    Tap(lab2, "s3sync");
    EXPECT_TRUE(Shows("NothingToDownload"));
}

TEST_F(ParticipantLists, AFamilyIsSentWhenBothHalvesAreKnown) {
    backend.LogInParticipant(lab1, true);
    Open();
    Tap(lab1, "family");
    // A group without a relationship is half a family, so nothing is sent yet.
    app.Type(researcher.ControlOf(lab1, "familyGroup"), "3");
    researcher.Settle();
    EXPECT_EQ(backend.CountCalls("PUT /participants"), 0);
    app.Choose(researcher.ControlOf(lab1, "relationship"), "Parent");
    // The choice and the two digits follow each other quickly and must end in a single request
    // with the last values, not one for 3 and another for 34.
    app.Type(researcher.ControlOf(lab1, "familyGroup"), "34");
    app.Advance(1s);
    EXPECT_EQ(backend.CountCalls("PUT /participants"), 1);
    EXPECT_EQ(backend.ParticipantOf(lab1)["family"], 34);
    EXPECT_EQ(ResourceStore::DeserializeResource<Model::Participant>(ResourceStore::PARTICIPANT, lab1)
                  ->relationship,
              "Parent");
    EXPECT_TRUE(ResourceStore::ShouldKeepResource(ResourceStore::PARTICIPANT, lab1));

    // A second tap takes the family away again; the backend then gets -1 and a single space.
    Tap(lab1, "family");
    EXPECT_EQ(backend.ParticipantOf(lab1)["family"], -1);
    EXPECT_EQ(backend.ParticipantOf(lab1)["relationship"], " ");
}

TEST_F(ParticipantLists, ExportsUseTheDeviceWhenOffline) {
    const Model::BlockEndItems played{{lab1, "Baseline", "MiddleFishII", 0, 1, 0, "2025-03-04T10:00:00Z"}};
    // Set before the login, so that the block comes to the device with the participant. The report
    // made offline below depends on it.
    backend.SetProgress(lab1, Records::ToJson(played));
    backend.LogInParticipant(lab1, true);
    Open();
    researcher.ExportBiographies();
    EXPECT_TRUE(Shows("NoBiosToDownload"));
    EXPECT_THAT(app.List("user", "*bios*"), testing::IsEmpty());
    researcher.ExportReport(lab2);
    // A participant without blocks still gets a report, of a single line.
    EXPECT_EQ(app.Read("user/" + app.List("user", "lab2*report*").value(0)).count('\n'), 1);
    app.Advance(5s); // until its toast has gone

    app.device.online = false;
    researcher.ExportReport(lab1);
    const QString report = app.List("user", "lab1*report*").value(0);
    EXPECT_TRUE(app.Read("user/" + report).contains("MiddleFishII"));
    EXPECT_EQ(app.TextOf("Toast/Text"), report);
    app.Advance(400ms);
    app.Screenshot("editor-report-saved");
    // The toast must still be up after these 3.9 seconds and gone after 4.4.
    app.Advance(3500ms);
    EXPECT_TRUE(app.IsShown("Toast"));
    app.Advance(500ms);
    EXPECT_FALSE(app.IsShown("Toast"));
    // This one is not stored here, so without a network there is nothing to report from.
    Tap(lab3, "progressreport");
    EXPECT_TRUE(Shows("NoUserRecordAndNoNetwork"));
    researcher.ExportBiographies();
    EXPECT_TRUE(Shows("You are currently offline."));
    EXPECT_EQ(app.Get<QVActionButton>("DownloadParticipantBiosLink")->State(), ProgressState::FAILED);
}

// Another device took them, played, uploaded and let go, while this device kept a block of its own. Every
// lock brings the backend's blocks in before anything is sent: a fetch of one stored here, and a release.
TEST_F(ParticipantLists, ALockMergesWhatAnotherDeviceUploadedBeforeAnythingIsSent) {
    backend.LogInParticipant(lab1, true);
    app.Get<LocalParticipantSession>()->SetCurrentParticipant(nullptr);
    const Model::ParticipantProgressBlockEndItem mine(lab1, "", "Breathe", 1, 1, 0, "2026-12-01T09:00:00Z"),
        theirs(lab1, "", "Relax", 1, 1, 0, "2026-12-02T09:00:00Z");
    ResourceStore::SerializeParticipantProgressBlockEndItem(lab1, mine);
    // Frees the participant on the backend alone; this device still has their record and the
    // block.
    backend.SetParticipant(lab1, {{"device", ""}});
    ASSERT_EQ(backend.FetchFrom("tablet2", lab1), "");
    // Replaces the backend's whole progress, so it holds the other device's block and not the one
    // played here.
    backend.SetProgress(lab1, Json::array({Records::ToJson(theirs)}));
    backend.SetParticipant(lab1, {{"device", ""}}); // tablet2 lets go
    const auto tasksOnTheBackend = [&] {
        QStringList tasks;
        for (const Json& item : backend.ProgressOf(lab1))
            tasks << DevBackend::Text(item, "task");
        return tasks;
    };

    Open();
    ASSERT_EQ(Listed("Online"), QStringList({"lab1", "lab2", "lab3"}));
    // Stored here and free on the backend, the participant is in both lists, so the row in the
    // Online list is named by position.
    app.Tap(researcher.InRow("Online", 0, "status/sync"));
    researcher.Settle();
    EXPECT_EQ(backend.ParticipantOf(lab1)["device"], Json(LSLHelper::StreamName()));
    EXPECT_EQ(ResourceStore::ProgressOf(lab1).size(), 2) << "the fetch merged the backend's block";

    Tap(lab1, "sync");
    app.Advance(3s);
    // Breathe ended on 1 December and Relax on the 2nd, so the merged list runs by time, although
    // Relax reached the backend first.
    EXPECT_EQ(tasksOnTheBackend(), QStringList({"Breathe", "Relax"}));
    EXPECT_THAT(app.List("system", "*lab1@*"), testing::IsEmpty());
    EXPECT_EQ(backend.FetchFrom("tablet2", lab1), "");
    EXPECT_EQ(tasksOnTheBackend(), QStringList({"Breathe", "Relax"}));
}

// A release with the editor closed whose logout answer is lost and whose lock again fails: the researcher is
// told when the editor next opens, after a restart too, and the row says that the device may not hold them.
TEST_F(ParticipantLists, WhatAReleaseMustTellOutlivesARestart) {
    backend.LogInParticipant(lab1, true);
    app.Get<LocalParticipantSession>()->SetCurrentParticipant(nullptr);
    Open();
    backend.AnswerAfter("/logout", 0);
    const auto passOn = backend.Server().intercept;
    backend.Server().intercept = [&, passOn](const DevBackend::Request& request) {
        if (request.path.endsWith("/logout"))
            backend.Fail("downloadToDevice"); // the lock before the upload has gone through
        return passOn(request);
    };
    app.Tap(researcher.ControlOf(lab1, "sync"));
    app.Open("ResearcherPortal");
    app.Advance(5s);
    backend.Server().intercept = passOn;
    backend.Heal();
    // Confirms the state that the rest needs: the logout took effect and no lock followed it.
    ASSERT_EQ(backend.ParticipantOf(lab1)["device"], "");

    // What was kept in memory is gone after this, so the message and the row's label must come
    // from what the device has stored.
    app.Restart();
    backend.LogInAccounts();
    Open();
    EXPECT_TRUE(Shows("ReleaseLeftUnlocked", {lab1}));
    EXPECT_EQ(Listed("On Device"), QStringList{"lab1"});
    EXPECT_EQ(Label(researcher.InRow("On Device", 0, "hold")).Key(), "Participants.MayBeFree");
    app.Screenshot("editor-may-be-free");
    // Fetching locks the participant again, which also turns the label of the row on the device
    // from MayBeFree to HeldHere.
    app.Tap(researcher.InRow("Online", 0, "status/sync"));
    researcher.Settle();
    EXPECT_EQ(backend.FetchFrom("tablet2", lab1), "ParticipantLockedToAnotherDevice");
    EXPECT_EQ(Label(researcher.InRow("On Device", 0, "hold")).Key(), "Participants.HeldHere");
}
