#include "platform/media/VideoPlayer.h"
#include "tests/support/TaskTest.h"

using testing::ElementsAre;

namespace {
using RestTest = TaskTest;
using LionCageTest = TaskTest;
} // namespace

TEST_F(RestTest, LastsItsRestedTimeHoweverItIsPausedOrRestarted) {
    player.Open("Rest");
    app.Screenshot("rest-start");
    const auto restThen = [&](int startCode, TestApp::Duration time, const QString& answer) {
        PlayToMarker(startCode);
        app.Advance(time);
        app.Screenshot("rest-resting");
        app.Tap("PauseButton");
        app.Advance(20s);
        app.Tap("Dialog/" + answer);
    };
    restThen(700000, 140s, "Restart");
    restThen(700000, 100s, "Continue");
    player.PlayBlock();
    app.Screenshot("rest-done");
    app.Press(Qt::Key_Return);
    app.WaitForScene("AssessmentPortal");

    ASSERT_THAT(player.Codes(), ElementsAre(700000, 700702, 700000, 700702, 700703, 700701));
    EXPECT_NEAR(player.markers.last().Duration(), 50'000, 20);
    ASSERT_EQ(app.List("user").size(), 1) << "no trial summary";
    EXPECT_EQ(app.Read("user/" + app.List("user").first()).count('\n'), 1 + 6);
}

TEST_F(LionCageTest, OpensOnItsMobilePanelWhichLeadsBackOrOnToTheVideo) {
    player.Open("Lion Cage");
    app.Screenshot("lioncage-mobile");
    app.Tap("Mobile/OkButton");
    app.WaitForScene("AssessmentPortal");
    EXPECT_THAT(player.markers, testing::IsEmpty());

    player.Open("Lion Cage");
    player.PlayUntil([&] { return app.First<VideoPlayer>()->Frame() > 25; });
    app.Tap("PauseButton");
    player.PlayTask();
    EXPECT_THAT(player.Codes(), ElementsAre(900000, 900902, 900903, 900901));
    EXPECT_THAT(app.Read("user/" + app.List("user", "*_audio_profile.csv").first()).toStdString(),
                testing::MatchesRegex(
                    "AudiLoadLatency,VideoLoadLatency,StartTapTimestamp\n[0-9]+,[0-9]+,09:00:0.\n"));
}

TEST_F(LionCageTest, AClipThatCannotBePlayedGivesAMessageAndAWayBack) {
    player.Open("Lion Cage");
    app.First<VideoPlayer>()->clip = "LionCage/Missing";
    player.PlayUntil([&] { return app.IsShown("ClipFailed"); });
    app.Advance(500ms);
    app.Screenshot("lioncage-failed");
    app.Tap("ClipFailed/DialogBg/Panel/Ok");
    app.Tap("Mobile/Home");
    app.WaitForScene("AssessmentPortal");
}
