// Input that arrives when the screen has moved on.
#include "core/session/LocalParticipantSession.h"
#include "tests/support/ParticipantSteps.h"
#include "tests/support/TaskTest.h"
#include "tests/support/TestBackend.h"

#include <QTest>

namespace {

struct StrayInput : TaskTest {
    // Moves the focus by Tab alone, so that the control has it without having been tapped. The
    // limit of 40 ends the search when the focus does not get there.
    void TabTo(const QString& path) {
        app.WaitFor([&] { return app.CanReach(Find(path)); });
        for (int tabs = 0; tabs < 40 && !Find(path)->hasActiveFocus(); ++tabs)
            app.Press(Qt::Key_Tab);
        ASSERT_TRUE(Find(path)->hasActiveFocus());
    }
};

} // namespace

TEST_F(StrayInput, AButtonThatHasGoneIsNotPressedAgain) {
    player.Open("Middle Fish");
    TabTo("State/Start/StartButton");
    app.Press(Qt::Key_Return);
    app.Advance(2s);
    app.Press(Qt::Key_Space); // would start a second run of trials beside the first
    app.Advance(1s);
    EXPECT_EQ(player.Codes().count(2000), 1);

    player.PlayBlock();
    TabTo("State/BlockComplete/Dialog Buttons/Ok");
    // Press and release are sent apart, with a second between them in which the dialog can give
    // way to the next screen.
    QTest::keyPress(&app.Window(), Qt::Key_Space);
    app.Advance(1s);
    QTest::keyRelease(&app.Window(), Qt::Key_Space); // would skip the first block
    app.Advance(1s);
    player.PlayBlock();
    EXPECT_THAT(player.Codes(), testing::Contains(2001));
}

TEST_F(StrayInput, AScreenOnItsWayOutTakesNoSecondChoice) {
    TestBackend backend;
    ParticipantSteps steps(app);
    steps.StartApp();
    steps.Enter(app.settings.Text("demoParticipantId"), app.settings.Text("demoParticipantPassword"));
    TabTo("Chrome/Menu");
    // The tap begins the way to the game while the focus is still on the menu button, so Return is
    // a second choice made on the screen that is leaving.
    app.Tap("Content/RestGameIcon");
    app.Press(Qt::Key_Return);
    app.Advance(350ms);
    EXPECT_FALSE(app.IsShown("SlideMenu")); // from which one could log out, or drop the session
    app.WaitForScene("Rest");
    app.Tap("State/Start/Home");
    app.WaitForScene("AssessmentPortal");
}

TEST(StrayChoice, DuringALogoutEitherWinsWhollyOrIsIgnored) {
    // The upload holds the logout up for about a second, so 900 ms falls shortly before its end
    // and 1100 ms shortly after.
    for (const auto [online, after] :
         {std::pair(false, 100ms), {true, 100ms}, {true, 900ms}, {true, 1100ms}}) {
        SCOPED_TRACE(Format("online: {0}, after {1} ms", online, after.count()).toStdString());
        TestApp app;
        TestBackend backend;
        ParticipantSteps steps(app);
        steps.StartApp();
        steps.Enter(backend.pids[0], backend.password);
        app.Write("user/lab1_samplestudy_1.csv", "takes a second to upload");
        app.device.online = online;
        QStringList opened;
        // Connected after the login, so that `opened` holds just the scenes that follow the logout
        // and the tap on the settings.
        QObject::connect(&Stage::Get(), &Stage::SceneLoaded, [&](const QString& name) { opened << name; });

        app.Tap("Chrome/Menu");
        app.Advance(400ms);
        app.Tap("Actions/Logout");
        app.Advance(after);
        if (app.CanReach(Find("Actions/Settings")))
            app.Tap("Actions/Settings");
        app.Advance(3s);
        const bool loggedIn = app.Get<LocalParticipantSession>()->CurrentParticipant() != nullptr;
        // Exactly one scene may have opened, and it must agree with the session: the settings if
        // the participant is still logged in, the login form if not. Two scenes would mean that
        // both choices took effect.
        EXPECT_THAT(opened, testing::ElementsAre(loggedIn ? "ParticipantSettings" : "ParticipantLogin"));
    }
}
