/*
 * Plays the breathing task with taps at chosen moments and reads the result from its markers,
 * summary lines, rating and progress records. A summary line holds block, trial, result, the
 * shortest and longest breath allowed, and the time taken, in milliseconds. Time on the simulated
 * clock decides what happens, so each gap in a tap list is the length of one breath.
 */
#include "tasks/kit/Rating.h"
#include "tests/support/StudyTaskTest.h"

using testing::ElementsAre;

using TwoTapTest = StudyTaskTest;

TEST_F(TwoTapTest, ThreeBreathsSetTheRangeAndTwoTimeOutsAfterATapPause) {
    EnrolAndOpen("Two Tap Plus");
    app.Screenshot("twotapplus-start");
    Begin();
    // The breath of 1 s is under the 3999 ms minimum and counts as early. It does not pull the new
    // range down: 3350 to 6650 is 0.67 to 1.33 times 5 s.
    TapAfter({5s, 1s, 5s, 5s, 5s});
    app.Screenshot("twotapplus-playing");
    app.WaitFor([&] { return player.IsPaused(); });
    EXPECT_THAT(player.Codes(), ElementsAre(50001, -33, 3999, 33, 23999, 11, 140, 11, -150, 11, 140, 11, 140,
                                            11, 140, -33, 3350, 33, 6650, -150, -150, 500502));
    // A minute spent paused is not time played, or the block would end before the breaths that
    // follow.
    app.Advance(1min);
    Begin("Dialog/Continue");
    app.Advance(4s);
    app.Press(Qt::Key_Return);
    EXPECT_THAT(Lines(),
                ElementsAre("1 1 1 3999 23999 5000", "1 2 -3 3999 23999 1000", "1 3 1 3999 23999 5000",
                            "1 4 1 3999 23999 5000", "1 5 1 3999 23999 5000", "1 6 -3 3350 6650 6650",
                            "1 7 -3 3350 6650 6650", "1 8 1 3350 6650 4000"));

    // 38.3 s are played, and the unfinished breath before a pause is dropped.
    app.Advance(6s);
    Pause();
    Begin("Dialog/Continue");
    TapAfter({5s, 5s, 5s, 5s});
    // 38.3 s and four breaths of 5 s make 58.3 s, still short of the end. The fifth would reach
    // 63.3 s.
    EXPECT_TRUE(Records().isEmpty());
    TapAfter({5s});
    app.Advance(2s);
    EXPECT_EQ(player.Codes().last(), 500501);
    EXPECT_EQ(app.First<Rating>()->rating, 81.82) << "9 of 11: the early miss is not scored";
    EXPECT_EQ(Records().at(0).assessmentGroup, "");
    app.Press(Qt::Key_Space);
    app.WaitForScene("TrainingPortal");
}

TEST_F(TwoTapTest, ARestartForgetsTheRangeAndTheTimePlayed) {
    EnrolAndOpen("Two Tap Plus");
    Begin();
    TapAfter({10s, 10s, 10s, 10s, 10s});
    Pause();
    app.Tap("Dialog/Restart");
    Begin();
    TapAfter({20s, 20s});
    // Before the restart, breaths of 10 s had set 6700 to 13300. Under that range the later 20 s
    // would be time-outs, and 50 s and 40 s together would have finished the training.
    EXPECT_THAT(Lines().mid(4),
                ElementsAre("1 5 1 6700 13300 10000", "1 1 1 3999 23999 20000", "1 2 1 3999 23999 20000"));
    EXPECT_TRUE(Records().isEmpty());
}

TEST_F(TwoTapTest, TheAssessmentRecordsTwoBlocksAndRatesThemTogether) {
    AddAssessments(schedule, "Baseline", {"Two Tap"});
    EnrolInSchedule();
    OpenNextTask();
    app.Screenshot("twotap-start");
    // Answers 10 to 19 are wrong, which makes the ten misses of the first block. The count runs on
    // into the second block, so none fall there.
    player.isRight = [](int answer) { return answer < 10 || answer >= 20; };
    player.PlayBlock();
    app.Advance(2s);
    app.Screenshot("twotap-results");
    // The blocks are pooled: 44 of 54 is 81.48, whereas the mean of their two rates would be
    // 83.87.
    EXPECT_EQ(app.First<Rating>()->rating, 81.48) << "21 of 31, then 23 of 23";
    player.PlayTask();

    EXPECT_EQ(app.Scene(), "AssessmentPortal");
    EXPECT_EQ(Lines().at(32), "2 1 1 3999 23999 5000");
    ASSERT_EQ(Records().size(), 2);
    EXPECT_EQ(Records()[1].block, 2);
    EXPECT_EQ(Records()[1].assessmentGroup, "Baseline");
}
