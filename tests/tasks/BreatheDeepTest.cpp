/*
 * Plays the task on a simulated clock and compares taps, marker codes, summary lines and the final
 * record with how far the picture is uncovered.
 */
#include "tasks/kit/Reveal.h"
#include "tests/support/StudyTaskTest.h"

using testing::ElementsAre;

using BreatheDeepTest = StudyTaskTest;

TEST_F(BreatheDeepTest, TapsFallIntoBinsWhileTheClockUncoversThePicture) {
    EnrolAndOpen("Breathe Deep", {.minutes = 7});
    app.Screenshot("breathedeep-start");
    Begin();
    const auto tapAfter = [&](TestApp::Duration gap) {
        // The second left out here is spent after the tap, so taps lie exactly `gap` apart: the
        // first comes at 60 s, the next 1 s + 39 s later, which gives the 40000 in the second
        // line.
        TapAfter({gap - 1s});
        app.Advance(1s);
        return std::pair(app.IsShown("Feedback"), app.First<Reveal>()->PieceIndex());
    };
    EXPECT_EQ(tapAfter(61s), std::pair(false, 0));
    EXPECT_EQ(tapAfter(40s), std::pair(true, 7));
    app.Screenshot("breathedeep-playing");
    EXPECT_EQ(tapAfter(100s), std::pair(false, 7));
    Pause();
    Begin("Dialog/Continue");
    EXPECT_EQ(tapAfter(200s), std::pair(true, 21)) << "a tap after the last bin counts into it";
    // Play stands at 401 s, since the pause does not count. 419 s must leave no record, and 422 s
    // is past the 7 minutes.
    app.Advance(18s);
    EXPECT_TRUE(Records().isEmpty());
    app.Advance(3s);
    app.Screenshot("breathedeep-results");

    EXPECT_THAT(player.Codes(), ElementsAre(600, 11, -1, 11, 0, 11, 0, 602, 603, 11, 1, 601));
    EXPECT_THAT(Lines(), ElementsAre("0 0 60000", "1 1 40000", "1 0 100000", "2 1 210300"));
    ASSERT_EQ(Records().size(), 1);
    EXPECT_EQ(Records()[0].level, -1);
    player.PlayTask();
    EXPECT_EQ(app.Scene(), "TrainingPortal");
}

TEST_F(BreatheDeepTest, ARestartBeginsTheTimeTheBinsAndThePictureAgain) {
    EnrolAndOpen("Breathe Deep", {.minutes = 2.5});
    Begin();
    TapAfter({80s});
    Pause();
    app.Tap("Dialog/Restart");
    Begin();
    EXPECT_EQ(app.First<Reveal>()->PieceIndex(), 0);
    player.PlayTask();
    EXPECT_EQ(Lines().at(1), "0 0 5010") << "the participant looks up a step after the start";
    EXPECT_EQ(Lines().filter("1 1 ").size(), 2);
    EXPECT_GE(Lines().size(), 30);
    EXPECT_EQ(Records().size(), 1);
}
