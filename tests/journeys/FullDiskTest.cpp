// The disk fills up at each stage of the road. Once there is room again, the participant carries on.
#include "tests/support/FullDisk.h"
#include "tests/journeys/FaultFixture.h"
#include "tests/journeys/Ledger.h"
#include "tools/devbackend/Backend.h"

namespace {

// Fills the disk at the stage that a Case picks, then checks that the participant can go on later
// with nothing lost. A case brings the app to its stage, calls Fill and checks how the app copes;
// the shared test body then makes room, starts the app again a day later and audits the result.
// Fill notes the limit and imposes it through disk. The backend runs in the same process, so the
// limit is lifted while it handles a request and put back afterwards.
struct Road : FaultFixture {
    Road() {
        // The limit holds for the whole process, but the backend has a disk of its own.
        backend.Server().intercept = [this](const DevBackend::Request& request) {
            disk.reset();
            const DevBackend::Response response = backend.Server().Handle(request);
            if (limit)
                disk.emplace(*limit);
            return response;
        };
    }

    void Fill(rlim_t largestFile = 0) { disk.emplace(*(limit = largestFile)); }
    // Both must go: with disk alone reset, the next request to the backend would impose the limit
    // again.
    void MakeRoom() {
        disk.reset();
        limit.reset();
    }
    void ExpectMessage(const QString& scene, const QString& text) {
        app.Advance(1s);
        EXPECT_EQ(app.Scene(), scene);
        EXPECT_TRUE(app.ShowsText(text)) << text;
    }

    void PlayBlock() {
        steps.player.PlayBlock();
        app.Tap("State/BlockComplete/Dialog Buttons/Ok");
    }
    void OpenAndPractise() {
        Enter();
        steps.OpenTile("Lucky Door II");
        PlayBlock();
    }
    void PlayIntoTheWarning() {
        steps.player.PlayUntil([this] { return app.IsShown("LostData"); });
        ExpectMessage("LuckyDoorII", "not fully saved");
        app.Tap("LostData/DialogBg/Panel/Ok");
    }

    std::optional<rlim_t> limit;
    std::optional<FullDisk> disk;
};

struct Case {
    // It becomes part of the test's name, where googletest takes only letters, digits and
    // underscores.
    const char* name;
    void (*run)(Road&);
};

// The disk fills after the start, so it is the login's own files that do not fit.
void LogIn(Road& road, rlim_t largestFile) {
    road.steps.StartApp();
    road.Fill(largestFile);
    road.steps.LogIn(road.pid, road.backend.password);
    road.ExpectMessage("ParticipantLogin", road.UNREADABLE);
}

// The practice block leaves data on the device. Online, the user folder must end up empty although
// the logout reports an error; offline, its files must stay.
void LogOut(Road& road, bool online) {
    road.OpenAndPractise();
    road.Reopen();
    road.app.device.online = online;
    road.Fill();
    road.TapLogOut();
    road.ExpectMessage("AssessmentPortal", road.UNREADABLE);
    EXPECT_EQ(road.app.List("user").isEmpty(), online) << "an upload is how a full device gets room";
}

const Case CASES[] = {
    {"FirstStart",
     [](Road& road) {
         road.Fill();
         road.steps.StartApp();
         EXPECT_EQ(road.app.Scene(), "ParticipantLogin");
     }},
    {"Login", [](Road& road) { LogIn(road, 0); }},
    {"LoginWithRoomForSmallFiles", [](Road& road) { LogIn(road, 1500); }},
    {"Biography",
     [](Road& road) {
         road.steps.StartApp();
         road.steps.LogIn(road.pid, road.backend.password);
         road.Fill();
         road.steps.FillInBiography();
         road.ExpectMessage("ParticipantBio", road.UNREADABLE);
     }},
    {"Settings",
     [](Road& road) {
         road.steps.StartApp();
         road.steps.LogIn(road.pid, road.backend.password);
         road.steps.FillInBiography();
         road.Fill();
         road.steps.FillInSettings("Ada");
         road.ExpectMessage("ParticipantSettings", road.UNREADABLE);
     }},
    {"Preferences",
     [](Road& road) {
         road.Enter();
         const QString name = "preferences.json";
         const QByteArray before = road.app.Read(name);
         // A longer version does not fit within the present size, and the failed save must leave
         // the old bytes whole.
         road.Fill(before.size());
         road.steps.OpenTile("Lucky Door II"); // it notes the order of its series
         EXPECT_EQ(road.app.Read(name), before);
     }},
    {"Block",
     [](Road& road) {
         road.OpenAndPractise();
         // No file may grow past 1000 bytes, so the block's data stop part of the way; what is
         // kept must still end with a whole line.
         road.Fill(1000);
         road.PlayIntoTheWarning();
         for (const QString& name : road.app.List("user"))
             EXPECT_TRUE(road.app.Read("user/" + name).endsWith('\n')) << name;
     }},
    {"BlockEndRecordAndThenAnotherBlock",
     [](Road& road) {
         road.OpenAndPractise();
         // The progress log may grow by 100 bytes, too few for the record of the block's end,
         // while shorter files can still be saved.
         road.Fill(road.app.Read("system/pr" + road.pid).size() + 100);
         road.PlayIntoTheWarning();
         road.MakeRoom();
         road.app.Tap("State/BlockComplete/Dialog Buttons/Ok");
         road.steps.player.PlayBlock();
         // 12 earlier blocks, the practice, the block whose record did not fit at first and the
         // one played after it make 15.
         EXPECT_EQ(ResourceStore::ProgressOf(road.pid).size(), road.EARLIER_BLOCKS + 3);
     }},
    {"LogoutOffline", [](Road& road) { LogOut(road, /*online*/ false); }},
    {"LogoutWithUpload", [](Road& road) { LogOut(road, /*online*/ true); }},
    {"SessionEnd",
     [](Road& road) {
         road.OpenAndPractise();
         road.PlayBlock();
         road.PlayBlock();
         road.Fill();
         road.app.WaitForScene("SessionComplete");
         road.steps.PlaySession();
         road.ExpectMessage("SessionComplete", "could not be saved");
         EXPECT_EQ(road.app.List("user"), QStringList());
         // The logout has reached the backend even though the device could not save its own side.
         EXPECT_NE(road.backend.ParticipantOf(road.pid)["lastLogoutTime"], "");

         road.MakeRoom();
         road.steps.LeaveSession();
         road.steps.LogIn(road.pid, road.backend.password);
         // The second session counts as done, so the third one's 20-hour lock refuses the login.
         road.ExpectMessage("ParticipantLogin", "too early");
     }},
};

struct FullDiskAt : Road, testing::WithParamInterface<Case> {};

} // namespace

TEST_P(FullDiskAt, TheParticipantIsToldAndCarriesOnLater) {
    GetParam().run(*this);
    MakeRoom();
    Ledger ledger(app, backend);
    ledger.Audit({pid});

    // The offline logout case leaves the device offline, and the upload below needs the backend.
    app.device.online = true;
    // A day outlasts the 20-hour lock that SessionEnd runs into, so one task is open whichever
    // case came before.
    app.clock.Advance(24h);
    steps.StartApp();
    GetIn();
    EXPECT_EQ(steps.OpenTasks().size(), 1);
    steps.LogOut();
    EXPECT_EQ(ledger.Audit({pid}), QStringList());
    EXPECT_GE(backend.ProgressOf(pid).size(), EARLIER_BLOCKS);
    EXPECT_EQ(backend.BioOf(pid)["lastName"], "Byron");
}

INSTANTIATE_TEST_SUITE_P(, FullDiskAt, testing::ValuesIn(CASES),
                         [](const auto& info) { return info.param.name; });
