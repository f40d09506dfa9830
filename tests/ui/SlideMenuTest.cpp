#include "core/base/ExtensionMethods.h"
#include "core/catalogue/TaskConfig.h"
#include "core/model/Participant.h"
#include "core/model/ParticipantBio.h"
#include "core/session/Session.h"
#include "core/sync/Holds.h"
#include "core/sync/SyncManager.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestBackend.h"
#include "ui/menu/FileBrowser.h"

using enum ResourceStore::Resource;

namespace {

struct SideMenu : testing::Test {
    SideMenu() {
        for (const char* scene : {"ParticipantLogin", "ParticipantSignup", "ParticipantSettings",
                                  "ParticipantBio", "AssessmentPortal", "ResearcherLogin"})
            app.StandIn(scene);
    }

    // Builds the page anew, which also brings the scene back to "Test", the name that Follow waits
    // to see replaced.
    void Open() {
        app.Show("FormFrame { QVForm {} }");
        ExtensionMethods::Hide(Find("Fade"));
        app.Tap("Chrome/Menu");
        app.Advance(300ms);
    }

    /// The scene that the menu's entry leads to.
    QString Follow(const QString& entry) {
        Open();
        app.Tap(entry);
        app.WaitFor([this] { return app.Scene() != "Test"; });
        return app.Scene();
    }

    LocalParticipantSession& Login() const { return *app.Get<Session>()->participantSession; }

    TestApp app;
};

// Starts with a participant logged in who has one marker file and one progress record still to
// upload.
struct SideMenuLogout : SideMenu {
    SideMenuLogout() {
        backend.LogInAccounts();
        backend.LogInParticipant(pid);
        app.Write("user/" + file, "markers");
        SyncManager::SerializeParticipantProgressBlockEndItem(pid,
                                                              {pid, "Baseline", "Rest", 1, -1, -1, "then"});
        // Forgets the calls made by logging in, so that the tests count those of the logout alone.
        backend.calls.clear();
    }

    void ExpectLoggedOut(bool keepsFiles) {
        EXPECT_EQ(Login().CurrentParticipant(), nullptr);
        EXPECT_EQ(Login().LoggedInPid(), "");
        ExpectFiles(keepsFiles);
    }

    // The participant, the progress record and the marker file must all be there or all be gone.
    // One left behind is a failure either way.
    void ExpectFiles(bool onDevice) {
        EXPECT_EQ(SyncManager::ResourceExists(PARTICIPANT, pid), onDevice);
        EXPECT_EQ(SyncManager::ResourceExists(PARTICIPANTPROGRESSRECORD, pid), onDevice);
        EXPECT_EQ(app.List("user").contains(file), onDevice);
    }

    TestBackend backend;
    // Read from `backend`, which therefore has to be declared above it.
    const QString pid = backend.pids.first();
    const QString file = "lab1_samplestudy_1_rest_20250305090000.csv";
};

} // namespace

TEST_F(SideMenu, LeadsAVisitorToTheLoginScreens) {
    Open();
    EXPECT_EQ(app.TextOf("Current User"), "Participant login");
    EXPECT_FALSE(app.IsShown("Logout") || app.CanReach(Find("CloseButton")));
    // A tap beside the menu closes it.
    app.Tap("Backdrop");
    app.Advance(300ms);
    EXPECT_FALSE(IsActive(Find("SlideMenu")));

    EXPECT_EQ(Follow("Picture"), "ParticipantLogin");
    EXPECT_EQ(Follow("LoginUser"), "ParticipantLogin");
    EXPECT_EQ(Follow("SignupUser"), "ParticipantSignup");
    EXPECT_EQ(Follow("Admin"), "ResearcherLogin");
}

TEST_F(SideMenu, LeadsAParticipantHomeByWayOfTheBiography) {
    const auto participant = std::make_shared<Model::Participant>();
    participant->pid = "lab1@my.study";
    SyncManager::SerializeResource(PARTICIPANT, participant->pid, participant, true, false);
    Login().SetCurrentParticipant(participant);
    Open();
    EXPECT_EQ(app.TextOf("Current User"), "lab1@my.study");
    EXPECT_FALSE(app.IsShown("LoginUser"));

    EXPECT_EQ(Follow("Settings"), "ParticipantSettings");
    EXPECT_EQ(Follow("User Controls"), "ParticipantBio");
    // Either sign of a biography is enough: first the flag on the participant alone, then, with
    // the flag taken back, a stored biography alone.
    participant->hasBio = true;
    EXPECT_EQ(Follow("Picture"), "AssessmentPortal");
    participant->hasBio = false;
    SyncManager::SerializeResource(PARTICIPANTBIO, participant->pid, Model::ParticipantBio{}, true, false);
    EXPECT_EQ(Follow("Picture"), "AssessmentPortal");

    // Only one whom this device holds plays here: one whose logout may have gone, whom the backend may have
    // let go of, or whom another device holds, must be locked first.
    const QString pid = participant->pid;
    const std::pair<const char*, std::function<void()>> states[] = {
        {"being let go", [&] { Holds::BeginLetGo(pid); }},
        {"maybe free", [&] { Holds::Unanswered(pid); }},
        {"held elsewhere", [&] { Holds::LockedElsewhere(pid, "tablet2"); }},
    };
    for (const auto& [state, enter] : states) {
        enter();
        for (const char* entry : {"Picture", "Settings"}) { // the settings lead on to the portal
            Open();
            app.Tap(entry);
            // Follow cannot be used here, as it waits for a change of scene and none may come.
            app.Advance(400ms);
            EXPECT_EQ(app.Scene(), "Test") << state << entry;
            EXPECT_TRUE(app.IsShown("MenuError")) << state << entry;
        }
        // Holding the participant again clears the state just tried, so that the next one is
        // judged alone and the entries work again after the loop.
        Holds::Locked(pid, {});
    }
    EXPECT_EQ(Follow("Settings"), "ParticipantSettings");
    EXPECT_EQ(Follow("Picture"), "AssessmentPortal");
}

TEST_F(SideMenu, OpensTheDataFolderOrCopiesItsPath) {
    app.Write("user/a.csv", "");
    const QString folder = app.device.DataFolder() + "/user";
    const std::tuple<Device::Kind, QList<QStringList>, QString> cases[]{
        {Device::Kind::Windows,
         {{"explorer.exe", "/root," + QString(folder).replace('/', '\\')}},
         "will open"},
        {Device::Kind::MacOS, {{"open", folder}}, "will open"},
        {Device::Kind::Phone, {}, "copied"},
    };
    for (const auto& [kind, programs, message] : cases) {
        app.device.kind = kind;
        Open();
        app.Tap("DataPath");
        app.Advance(1s);
        // Taking the list empties it, so each case sees only the programs that it started itself.
        EXPECT_EQ(std::exchange(app.device.startedPrograms, {}), programs);
        // The phone starts no program and copies the path. It comes last because the cases before
        // it expect an empty clipboard.
        EXPECT_EQ(app.device.clipboard, programs.isEmpty() ? folder : "");
        EXPECT_TRUE(app.ShowsText(message));
    }
}

TEST(FileBrowser, RevealsAFileByOneArgumentWhateverItsName) {
    Sandbox sandbox;
    // The quotes, the semicolon and the blanks stay inside one argument, and the slashes are
    // turned to suit each system: forward for the Mac, backward for Windows.
    FileBrowser::OpenInMac(R"(\data\a "b"; rm x)");
    FileBrowser::OpenInWin("C:/my data/a & b.csv");
    EXPECT_EQ(sandbox.device.startedPrograms,
              QList<QStringList>({{"open", "-R", R"(/data/a "b"; rm x)"},
                                  {"explorer.exe", R"(/select,C:\my data\a & b.csv)"}}));
}

TEST_F(SideMenuLogout, UploadsOnceAndClearsTheDevice) {
    Open();
    app.Tap("Logout");
    // The second tap comes while the first logout is under way and must not start another upload,
    // hence the single calls counted below.
    app.Tap("Logout");
    app.WaitForScene("ParticipantLogin");
    EXPECT_EQ(backend.File(pid, file), "markers");
    EXPECT_EQ(backend.ProgressOf(pid).size(), 1u);
    EXPECT_EQ(backend.CountCalls("saveParticipantState"), 1);
    EXPECT_EQ(backend.CountCalls("logout"), 1);
    ExpectLoggedOut(false);
}

TEST_F(SideMenuLogout, GoesOnWhenTheBackendRefusesTheLogoutItself) {
    // The uploads have already succeeded when this call fails, so nothing would be lost and the
    // device is cleared all the same.
    backend.Fail("logout");
    EXPECT_EQ(Follow("Logout"), "ParticipantLogin");
    EXPECT_EQ(backend.CountCalls("logout"), 1);
    ExpectLoggedOut(false);
}

TEST_F(SideMenuLogout, AFailedUploadKeepsEverythingAndCanBeTriedAgain) {
    // One round fails the saving of the progress, the other the upload of files. Either one has to
    // stop the logout before anything is removed.
    for (const QString step : {"saveParticipantState", "/storage/"}) {
        backend.Fail(step);
        Open();
        app.Tap("Logout");
        app.Advance(2s);
        EXPECT_TRUE(app.IsShown("MenuError")) << step;
        EXPECT_FALSE(IsActive(Find("SyncProgress")));
        EXPECT_EQ(Login().LoggedInPid(), pid);
        ExpectFiles(true);
        backend.Heal();
    }
    app.Screenshot("toolkit-menu-failed-upload");
    // The menu is still open from the last round, so the retry is a second tap on the same entry.
    app.Tap("Logout");
    app.WaitForScene("ParticipantLogin");
    ExpectLoggedOut(false);
}

TEST_F(SideMenuLogout, SaysSoWhenTheDiskIsFull) {
    app.device.online = false;
    Open();
    // Filled only once the menu is open, so that it is the logout which meets the full disk.
    // Offline with room to write, the same logout succeeds, as the next test shows.
    const FullDisk full(0);
    app.Tap("Logout");
    app.Advance(1s);
    EXPECT_TRUE(app.IsShown("MenuError"));
    EXPECT_EQ(Login().LoggedInPid(), pid);
    ExpectFiles(true);
}

TEST_F(SideMenuLogout, StaysOnTheDeviceWhenOfflineKeptOrDemo) {
    const std::function<void()> cases[]{
        [this] { app.device.online = false; },
        [this] { Login().LoginParticipant(TaskConfig::DEMO_PARTICIPANT()); },
        [this] {
            // Reads the participant back from the device. This works because the logouts of the
            // two cases before it kept the files.
            const auto participant = SyncManager::DeserializeResource<Model::Participant>(PARTICIPANT, pid);
            SyncManager::SerializeResource(PARTICIPANT, pid, participant, true, true);
            Login().LoginParticipant(participant);
        },
    };
    for (const auto& arrange : cases) {
        // Undoes the first case, so that the other two stay away from the backend for their own
        // reasons and not for want of a connection.
        app.device.online = true;
        arrange();
        // Lets calls set off by the arrangement finish before the list is cleared. What remains
        // afterwards would come from the logout, and there must be nothing.
        app.Advance(1s);
        backend.calls.clear();
        EXPECT_EQ(Follow("Logout"), "ParticipantLogin");
        EXPECT_EQ(backend.calls, QStringList());
        ExpectLoggedOut(true);
    }
}
