/*
 * Plays the listening task, in which a sound is to be answered with a tap, and checks the markers,
 * the summary lines and the level that is recorded at the end. A round has 12 trials, each closed
 * by marker 14 for a hit or 15 for a miss. Three misses in a row pause the block, and good rounds
 * add up to a new level. Two tests take the sound output away, which must leave the course of the
 * task intact while nothing is recorded as heard.
 */
#include "platform/media/AudioSource.h"
#include "tasks/kit/AudioWaveVisualizer.h"
#include "tests/support/StudyTaskTest.h"

using testing::ElementsAre;

namespace {

struct RelaxTest : StudyTaskTest {
    // Waits for a new marker with this code. Those already sent are counted first, or an earlier
    // trial's marker would end the wait at once.
    void WaitForMarker(int code) {
        const qsizetype before = player.Codes().count(code);
        app.WaitFor([&] { return player.Codes().count(code) > before; });
    }
};

} // namespace

TEST_F(RelaxTest, ATrialIsJudgedByItsOwnTapsAndThreeMissesPause) {
    EnrolAndOpen("Relax", {.minutes = 5, .sessionsDone = 1, .level = 3});
    app.Screenshot("relax-start");
    Begin();
    WaitForMarker(1);
    app.Advance(700ms);
    app.Screenshot("relax-playing");
    EXPECT_GT(std::ranges::max(app.First<AudioWaveVisualizer>()->BarLevels()), 0.05);
    app.Tap("Response");
    app.Advance(500ms);
    app.Press(Qt::Key_Space);
    WaitForMarker(14);
    app.Screenshot("relax-smiley");
    EXPECT_FALSE(app.First<AudioSource>()->IsPlaying());
    WaitForMarker(15);
    EXPECT_TRUE(app.First<AudioSource>()->IsPlaying()) << "the chime";
    app.WaitFor([&] { return player.IsPaused(); });
    // The block opens with 6000 plus 100 for each level above the first, hence 6200 at level 3.
    // Both taps are marked, but the trial gets one verdict, and its summary line has the second
    // tap's time, 700 + 500 = 1200 ms.
    EXPECT_THAT(player.Codes(), ElementsAre(6200, 1, 11, 11, 99, 14, 1, 99, 15, 1, 99, 15, 1, 99, 15, 602));
    EXPECT_NEAR(player.markers[7].Duration(), 12000, 20);

    // A tap in the silence has no response time, and a pause brings its trial to the verdict at once.
    Begin("Dialog/Continue");
    TapAfter({500ms});
    WaitForMarker(1);
    Pause();
    EXPECT_THAT(player.Codes().last(6), ElementsAre(603, 11, 1, 99, 14, 602));
    EXPECT_THAT(Lines(), ElementsAre("3 1 1 1 1 1200", "3 1 2 1 0 -1", "3 1 3 1 0 -1", "3 1 4 1 0 -1",
                                     "3 1 5 1 1 -1"));

    app.Tap("Dialog/Restart");
    // Two trials have ended with 14 so far, so the third is the first trial after the restart,
    // which is numbered 1 again.
    player.PlayUntil([&] { return player.Codes().count(14) == 3; });
    EXPECT_EQ(Lines().last(), "3 1 1 1 1 300");
}

// With no sound output the training is played all the same, but a sound that no device took is neither
// marked nor drawn, and its trial has no summary line.
TEST_F(RelaxTest, WithNoSoundOutputNoSoundIsRecordedAsPlayed) {
    app.speaker.hasOutput = false;
    EnrolAndOpen("Relax", {.minutes = 1});
    app.Tap("NoSound/DialogBg/Panel/Ok");
    Begin();
    app.Advance(2500ms);
    EXPECT_TRUE(app.First<AudioSource>()->IsPlaying()) << "on the clock";
    EXPECT_EQ(std::ranges::max(app.First<AudioWaveVisualizer>()->BarLevels()), 0);
    app.Tap("Response");
    WaitForMarker(14);
    WaitForMarker(15);
    EXPECT_THAT(player.Codes(), ElementsAre(6000, 11, 14, 15));

    player.PlayTask();
    EXPECT_EQ(player.Codes().count(1) + player.Codes().count(99), 0);
    EXPECT_THAT(Lines(), testing::IsEmpty());
    EXPECT_EQ(Records().size(), 1);
}

// Taps in silence answer no sound: a round of them is not good, and wins no level.
TEST_F(RelaxTest, WithNoSoundOutputNoRoundIsGood) {
    app.speaker.hasOutput = false;
    EnrolAndOpen("Relax", {.minutes = 2.5, .sessionsDone = 1, .goodRounds = 2});
    app.Tap("NoSound/DialogBg/Panel/Ok");
    player.isRight = [](int) { return true; };
    player.PlayTask();
    ASSERT_EQ(Records().size(), 1);
    EXPECT_THAT(Lines(), testing::IsEmpty());
    EXPECT_EQ(Records()[0].level, 1);
    // The two good rounds from earlier sessions are kept: these rounds neither add to them nor
    // reset them.
    EXPECT_EQ(Records()[0].greaterThan80PercentAtThisLevel, 2);
}

TEST_F(RelaxTest, AGoodRoundWinsALevelAndTheSessionsEndCutsTheLastRoundShort) {
    EnrolAndOpen("Relax", {.minutes = 2.5, .sessionsDone = 1, .goodRounds = 2});
    // Answers 0, 4 and 8 of the first round are wrong, which makes 9 of 12, or 75%, and never
    // three misses in a row. From answer 12 on, all are right.
    player.isRight = [](int answer) { return answer >= 12 || answer % 4 != 0; };
    player.PlayBlock();
    app.Advance(4s);
    app.Screenshot("relax-results");
    EXPECT_TRUE(app.ShowsText("Focus 75%"));
    app.Tap("Performance/Dialog Buttons/Ok");
    app.Advance(1s);
    EXPECT_TRUE(app.ShowsText("Settle in again"));
    player.PlayTask();

    // Still level 1 in round 2, so 75% was not enough. The faultless second round is the third
    // good one and wins level 2, where time runs out at trial 3.
    EXPECT_EQ(Lines().at(12), "1 2 1 1 1 300");
    EXPECT_EQ(Lines().last(), "2 1 3 1 1 300");
    EXPECT_EQ(player.Codes().count(601), 3);
    ASSERT_EQ(Records().size(), 1);
    EXPECT_EQ(Records()[0].greaterThan80PercentAtThisLevel, 0) << "an unfinished round is not judged";
    OpenNextTask();
    Begin();
    EXPECT_THAT(player.Codes(), ElementsAre(6100));
}

TEST_F(RelaxTest, ARoundThatEndsWithTheThirdMissShowsItsResults) {
    EnrolAndOpen("Relax", {.minutes = 5});
    // The last three answers of the 12 are wrong, so the third miss and the end of the round
    // coincide. The results must win: 601 follows, not the 602 of a pause.
    player.isRight = [](int answer) { return answer < 9 || answer >= 12; };
    player.PlayBlock();
    EXPECT_THAT(player.Codes().last(2), ElementsAre(15, 601));
    app.Tap("Performance/Dialog Buttons/Ok");
    player.PlayBlock();
    EXPECT_EQ(Lines().last(), "1 2 12 1 1 300");
}
