#include "platform/media/VideoPlayer.h"
#include "tests/support/TaskTest.h"

#include <QElapsedTimer>
#include <QThread>

using testing::ElementsAre;

namespace {

/// Video runs in real time, so let the virtual clock keep pace with it.
void StepInRealTime() {
    QThread::msleep(TestApp::STEP.count());
    QCoreApplication::processEvents();
}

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

// The video plays with no sound output, but gives no latency for a sound that no device played.
TEST_F(LionCageTest, WithNoSoundOutputTheVideoPlaysAndNoSoundLatencyIsWritten) {
    app.speaker.hasOutput = false;
    player.Open("Lion Cage");
    app.Tap("NoSound/DialogBg/Panel/Ok");
    player.PlayTask();
    EXPECT_THAT(player.Codes(), ElementsAre(900000, 900901));
    EXPECT_EQ(app.Read("user/" + app.List("user", "*_audio_profile.csv").first()),
              "AudiLoadLatency,VideoLoadLatency,StartTapTimestamp\n");
}

// A study's own clip that this machine cannot play, whether it failed while the start screen was up or
// only once it was asked to play, or that stops short of its duration: the message and the way back come
// within seconds, and the raw log ends the block.
TEST_F(LionCageTest, AClipThatCannotBePlayedGivesAMessageAndAWayBack) {
    for (const QString clip : {"LionCage/Missing", "TestClips/Junk", "TestClips/Empty",
                               "TestClips/Undecodable", "TestClips/Cut", "TestClips/Corrupt"}) {
        for (const bool preparedFirst : {true, false}) {
            SCOPED_TRACE(clip.toStdString() + (preparedFirst ? ", prepared first" : ""));
            player.Open("Lion Cage");
            app.First<VideoPlayer>()->clip = clip;
            app.Tap("Mobile/Watch");
            app.WaitFor([&] { return app.CanReach(Find("Start/StartButton")); });
            QElapsedTimer time;
            for (time.start(); preparedFirst && time.elapsed() < 1500;)
                StepInRealTime();
            time.restart();
            app.Tap("Start/StartButton");
            app.WaitFor([&] { return StepInRealTime(), app.IsShown("ClipFailed"); });
            EXPECT_LT(time.elapsed(), 5000);
            EXPECT_TRUE(app.log.Contains("The Lion Cage clip cannot be played"));
            EXPECT_THAT(player.Codes().last(2), ElementsAre(900000, 900901));

            app.Advance(500ms);
            app.Screenshot("lioncage-failed");
            app.Tap("ClipFailed/DialogBg/Panel/Ok");
            app.Tap("Mobile/Home");
            app.WaitForScene("AssessmentPortal");
        }
    }
}
