/*
 * Drives the one-player and two-player breathing tasks through whole sessions and checks what each
 * leaves behind: marker codes, summary lines, the picture's pieces and the progress record. Time
 * moves only when a test advances the simulated clock, so each expected response time follows from
 * the waits before it. Enrolment sets the starting level, good rounds and session length, and the
 * record of one session decides where the next begins. The last test feeds codes straight to the
 * summary writer, without the app.
 */
#include "platform/media/AudioSource.h"
#include "platform/text/Localization.h"
#include "tasks/kit/Reveal.h"
#include "tasks/trainings/breathe/BreatheSummary.h"
#include "tests/support/FullDisk.h"
#include "tests/support/StudyTaskTest.h"

#include <QTest>

using testing::ElementsAre;

namespace {

struct BreatheTest : StudyTaskTest {
    // Keeps the codes that open a round. They count levels in hundreds and rounds in ones, both
    // from 0, so 50102 would be level 2, round 3; the two-player task starts at 51000. A breath
    // limit of 50 to 52 s would pass the filter too.
    QList<int> StartCodes() const {
        QList<int> codes = player.Codes();
        codes.removeIf([](int code) { return code < 50000 || code > 51999; });
        return codes;
    }

    /// In one event, or else the second finger while the first is still down.
    void TouchBothSides(bool inOneEvent) {
        // Static, so that one device is made on the first call and serves all later ones.
        static QPointingDevice* screen = QTest::createTouchDevice();
        const int y = app.Window().height() / 2;
        const QPoint left(app.Window().width() / 4, y), right(3 * left.x(), y);
        if (inOneEvent) {
            // The sequence sends its points when the temporary dies at the semicolon, so both
            // presses travel in one event.
            QTest::touchEvent(&app.Window(), screen).press(0, left).press(1, right);
        } else {
            QTest::touchEvent(&app.Window(), screen).press(0, left);
            // The first finger has to be named as stationary, or the event would not show it as
            // still down.
            QTest::touchEvent(&app.Window(), screen).stationary(0).press(1, right);
        }
        QTest::touchEvent(&app.Window(), screen).release(0, left).release(1, right);
    }
};

} // namespace

TEST_F(BreatheTest, BreathsAreJudgedByTheLevelAndThenByThePlayersOwnMean) {
    EnrolAndOpen("Breathe");
    app.Screenshot("breathe-start");
    Begin();
    TapAfter({3s, 1s, 4s, 5s, 6s, 7s, 5s});
    app.Advance(1s);
    app.Screenshot("breathe-playing");
    // A right breath uncovers a piece and a wrong one covers it again: the seven taps give 1, 0,
    // 1, 2, 3, 2, 3.
    EXPECT_EQ(app.First<Reveal>()->PieceIndex(), 3);
    app.WaitFor([&] { return player.IsPaused(); });

    // -33 and 33 announce the lower and upper limit. After five breaths the limits become the mean
    // of 4, 5 and 6 s less and plus 33%: 3350 to 6650. The tap after 7 s is then too late, and
    // three breaths in a row without a tap bring the pause code 501502.
    EXPECT_THAT(player.Codes(), ElementsAre(50000, -33, 2000, 33, 12000, 11, 14, 11, -15, 11, 14, 11, 14, 11,
                                            14, -33, 3350, 33, 6650, 11, 15, 11, 14, -15, -15, -15, 501502));
    app.Advance(1min);
    Begin("Dialog/Continue");
    TapAfter({4s});
    app.Advance(1s);
    EXPECT_THAT(Lines("*breathe_0_*"),
                ElementsAre("1 1 1 1 2000 12000 3000", "1 1 2 -3 2000 12000 1000", "1 1 3 1 2000 12000 4000",
                            "1 1 4 1 2000 12000 5000", "1 1 5 1 2000 12000 6000", "1 1 6 3 3350 6650 7000",
                            "1 1 7 1 3350 6650 5000", "1 1 8 0 3350 6650 0", "1 1 9 0 3350 6650 0",
                            "1 1 10 0 3350 6650 0", "1 1 11 1 3350 6650 4000"));

    // The round ends with the first breath after 60 s of play: 56 s so far, and the pause does not count.
    TapAfter({4s});
    app.Advance(10s);
    app.Screenshot("breathe-results");
    // Breaths 3, 4, 5, 7, 11 and 12 are right, and 6 / 11 is 54.5%, shown rounded.
    EXPECT_TRUE(app.ShowsText("Focus 55%")) << "6 of the 11 breaths after the first";
    ASSERT_EQ(Records().size(), 1);
    EXPECT_EQ(Records()[0].greaterThan80PercentAtThisLevel, 0);
}

TEST_F(BreatheTest, TheThirdGoodRoundWinsALevelThatTheNextSessionStartsAt) {
    EnrolAndOpen("Breathe", {.minutes = 4.5});
    player.usesKeyboard = true;
    player.PlayTask();
    EXPECT_EQ(app.Scene(), "TrainingPortal");
    // Three good rounds at level 1 lead to 50100, which is level 2, round 1. That round is good as
    // well, hence the count of 1 in the record.
    EXPECT_THAT(StartCodes(), ElementsAre(50000, 50001, 50002, 50100));
    EXPECT_EQ(Lines().last(), "2 1 12 1 6700 13300 10000");
    ASSERT_EQ(Records().size(), 1);
    EXPECT_EQ(Records()[0].level, 2);
    EXPECT_EQ(Records()[0].greaterThan80PercentAtThisLevel, 1);
    // With one player there is no second count at all, not even a 0.
    EXPECT_FALSE(Records()[0].greaterThan80PercentAtThisLevelSecondaryPlayers);

    OpenNextTask();
    EXPECT_TRUE(app.ShowsText("Level 2, round 1"));
    Begin();
    // A new session opens with the level's own limits again; the mean of the last session, 10 s,
    // is not carried over.
    EXPECT_THAT(player.Codes(), ElementsAre(50100, -33, 3999, 33, 23999));
}

TEST_F(BreatheTest, TheLastLevelPlaysItsWholeRoundAndCountsNoFurther) {
    EnrolAndOpen("Breathe", {.sessionsDone = 1, .level = 10, .goodRounds = 2});
    app.Screenshot("breathe-start-level10");
    player.PlayTask();
    EXPECT_EQ(Lines().size(), 12);
    // 50000 less and plus 33% gives 33500 and 66500. Level 1 needed more breaths before its limits
    // moved.
    EXPECT_EQ(Lines()[2], "10 1 3 1 33500 66500 50000") << "one breath makes the range";
    EXPECT_EQ(Records().at(0).level, 10);
    // A third good round would win a level, but there is none above 10, so level and count both
    // stay as they were.
    EXPECT_EQ(Records().at(0).greaterThan80PercentAtThisLevel, 2);
}

TEST_F(BreatheTest, EveryLevelAsksForATapAtTheEndOfEveryBreath) {
    EnrolAndOpen("Breathe", {.sessionsDone = 1, .level = 4});
    EXPECT_TRUE(app.ShowsText("Tap the screen once at the end of every breath."));
    EXPECT_TRUE(app.ShowsText("in · out")) << "the diagram shows breaths, each with its tap";
    Begin();
    EXPECT_TRUE(app.ShowsText("Tap at the end of every breath"));

    for (const auto& [locale, ask] :
         {std::pair("en", "at the end of every breath"), {"es", "al final de cada respiración"}}) {
        Localization::Get().PreviewLocale(locale);
        for (const QString task : {"Breathe", "BreatheII"})
            for (int level = 1; level <= 10; ++level)
                EXPECT_TRUE(
                    Localization::Get().Text(Format("{0}InstructionsLevel{1}", task, level)).contains(ask))
                    << locale << " " << task << " " << level;
    }
    // The localization object outlives this test, so the previewed language has to be put back.
    Localization::Get().PreviewLocale("en");
}

TEST_F(BreatheTest, ARestartBeginsTheSameRoundAfresh) {
    EnrolAndOpen("Breathe");
    Begin();
    TapAfter({3s, 3s});
    Pause();
    EXPECT_THAT(player.Codes().last(3), ElementsAre(11, 14, 501502)) << "the verdict comes before the pause";
    app.Tap("Dialog/Restart");
    app.Advance(5s);
    EXPECT_TRUE(app.ShowsText("Level 1, round 1"));
    // The two right breaths before the restart had uncovered pieces; the new start covers them
    // again.
    EXPECT_EQ(app.First<Reveal>()->PieceIndex(), 0);
    Begin();
    TapAfter({4s});
    Pause();
    // The summary counts on through the restart, but times its first breath from the new start.
    EXPECT_THAT(Lines(),
                ElementsAre("1 1 1 1 2000 12000 3000", "1 1 2 1 2000 12000 3000", "1 1 3 1 2000 12000 4000"));
    app.Tap("Dialog/Main Menu");
    app.WaitForScene("TrainingPortal");
    // Leaving by the menu in mid-round writes no record, though the summary lines stay.
    EXPECT_TRUE(Records().isEmpty());
}

TEST_F(BreatheTest, FromTheSeventhSessionCompassionIsSpokenBeforeEveryRound) {
    Localization::Get().SelectLocale("es");
    // Six sessions done makes this the seventh, the first with the spoken part.
    EnrolAndOpen("Breathe", {.minutes = 2, .sessionsDone = 6});
    app.Screenshot("breathe-compassion");
    const auto* speech = app.First<AudioSource>();
    EXPECT_EQ(speech->Clip(), "Speech/Compassion/es/01");
    EXPECT_TRUE(speech->IsPlaying());
    app.Tap("AudioToggle");
    EXPECT_FALSE(speech->IsPlaying());
    app.Press(Qt::Key_Space);
    app.Tap("Next");
    app.Advance(1s);
    EXPECT_EQ(speech->Clip(), "Speech/Breathe/es/01");
    EXPECT_TRUE(speech->IsPlaying());
    Begin();
    EXPECT_FALSE(speech->IsPlaying());

    player.PlayBlock();
    EXPECT_EQ(Label(Find("Performance/Text")).Key(), "BreatheCompassionInstructions1End");
    app.Press(Qt::Key_Return);
    app.Advance(1s);
    EXPECT_TRUE(app.IsShown("Next"));
    player.PlayTask();
    // The spoken parts add no round codes: two minutes still hold two rounds.
    EXPECT_THAT(StartCodes(), ElementsAre(50000, 50001));
}

TEST_F(BreatheTest, TwoFingersAtOnceBothCountAndEndTheRoundOnce) {
    EnrolAndOpen("Breathe II");
    app.Screenshot("breatheii-start");
    Begin();
    // So many breaths that both boards are bare, and the round's end has nothing to wait for.
    for (int breath = 1; breath <= 25; ++breath) {
        app.Advance(2400ms);
        if (breath == 12)
            app.Screenshot("breatheii-playing");
        // Odd breaths send both fingers in one event, even ones in two. Breath 25 falls at 25 x
        // 2.4 s = 60 s, so both taps arrive together just as the round ends, and the end code must
        // still come once.
        TouchBothSides(breath % 2);
    }
    app.Advance(5s);
    app.Screenshot("breatheii-results");
    EXPECT_EQ(player.Codes().count(502501), 1);
    EXPECT_EQ(Lines("*breatheii_0_*").size(), 25);
    EXPECT_EQ(Lines("*breatheii_0_*"), Lines("*breatheii_1_*"));
    ASSERT_EQ(Records().size(), 1);
    EXPECT_EQ(Records()[0].greaterThan80PercentAtThisLevel, 1);
    EXPECT_EQ(Records()[0].greaterThan80PercentAtThisLevelSecondaryPlayers, QList{1});
}

TEST_F(BreatheTest, TwoPlayersShareAGoodRoundByTheirMean) {
    // The first player is always right. The second hurries, then keeps time for a few breaths: with
    // 3 of 11 (one is a time-out) the mean is 64, with 4 of 10 it is 70.
    Enrol("Breathe II");
    // The bad session goes first, so the count of 1 can only come from the second session's own
    // round.
    for (const auto [inRange, goodRounds] : {std::pair(3, 0), {4, 1}}) {
        SCOPED_TRACE(inRange);
        OpenNextTask();
        Begin();
        const int hurriedUntil = 11 - inRange;
        for (int second = 1; second <= 60; ++second) {
            app.Advance(1s);
            if (second % 5 == 0)
                app.Press(Qt::Key_A);
            const int calm = second - hurriedUntil;
            // Taps 1 s apart are too soon for the 2 s limit, taps 11 s apart are in range. With
            // inRange 3 the second player taps at each of the first 8 seconds and then at 19, 30
            // and 41 s. The first breath is not scored, which leaves 7 + 3 + 1 time-out = 11.
            if (calm <= 0 || (calm % 11 == 0 && calm / 11 <= inRange))
                app.Press(Qt::Key_L);
        }
        app.Advance(10s);
        EXPECT_EQ(Records().last().greaterThan80PercentAtThisLevel, goodRounds);
    }
}

TEST_F(BreatheTest, TwoPlayersLevelUpOnlyWhenBothHaveThreeGoodRounds) {
    EnrolAndOpen("Breathe II", {.minutes = 4, .sessionsDone = 1, .goodRounds = 2});
    player.PlayTask();
    // The enrolment brings 2 good rounds, yet level 2 comes only after three more: one player's
    // head start does not lift both.
    EXPECT_THAT(StartCodes(), ElementsAre(51000, 51001, 51002, 51100));
    EXPECT_EQ(Records().at(0).level, 2);
}

TEST_F(BreatheTest, ALostSummaryLineIsReportedAfterARoundThatWritesNoRecord) {
    EnrolAndOpen("Breathe II", {.minutes = 5});
    {
        // The disk is full only within this block. Five minutes hold several rounds, so 502501
        // ends the first one while the session goes on and no record is due.
        const FullDisk full(150);
        player.PlayUntil([&] { return player.Codes().contains(502501); });
    }
    app.Advance(1s);
    EXPECT_TRUE(app.IsShown("LostData"));
}

TEST(BreatheSummary, TheOtherPlayersLimitIsNotTakenForAStartCode) {
    const Sandbox sandbox;
    Reporting::TrialSummary::BreatheFiles files({PID, 1, "BreatheII"}, 2);
    double time = 0;
    // 51205, the second player's upper limit, lies among the round codes and must be read as a
    // limit because it follows 66. Codes are 1 s apart from 0: 12 comes at 9 s and 11 at 11 s,
    // which gives the response times 9000 and 11000.
    for (const int code : {51900, -33, 20000, 33, 120000, -66, 25800, 66, 51205, 12, 16, 11, 14})
        files.Process({code, 0, time++, QDateTime(QDate(2025, 3, 5), QTime(9, 0))});
    const auto summary = [&](const char* pattern) {
        return sandbox.Read("user/" + sandbox.List("user", pattern).at(0)).split('\n');
    };
    EXPECT_THAT(
        summary("*ii_0_*"),
        ElementsAre(
            "Level,Block,Trial #,Accuracy,Breath Limit (low),Breath Limit (high),Response Time,Timestamp",
            "10, 1, 1, 1, 20000, 120000, 11000, 09:00:00", ""));
    EXPECT_EQ(summary("*ii_1_*").at(1), "10, 1, 1, 1, 25800, 51205, 9000, 09:00:00");
}
