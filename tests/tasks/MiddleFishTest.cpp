/*
 * Plays the fish task on a test clock and holds its two outputs, the marker codes and the summary
 * rows, against what the simulated player did. A test opens the task, then either plays whole
 * blocks or steps to a chosen instant of one trial with PlayToMarker and Advance, where it
 * presses, pauses or lets a press arrive late. The order of the stimuli is not fixed by the tests,
 * so expectations are built from the player's recorded answers or from the sorted set of stimuli.
 */
#include "tests/support/FullDisk.h"
#include "tests/support/TaskTest.h"

using testing::ElementsAre;

namespace {

// Positions of the cells in a summary row, in the order of the file: BLOCK is 0 and WINDOW is 5. A
// column put in before one of these would shift the lookups by name below.
enum { BLOCK, TRIAL, STIMULUS, ACCURACY, RESPONSE_TIME, WINDOW };

using MiddleFishTest = TaskTest;

} // namespace

TEST_F(MiddleFishTest, TheSummaryHoldsExactlyWhatTheParticipantDid) {
    player.Open("Middle Fish");
    app.Screenshot("middlefish-start");
    player.responseTime = 437ms;
    player.PlayBlock();
    app.Advance(2s);
    app.Screenshot("task-practice-passed");
    EXPECT_TRUE(app.ShowsText("hang of it"));
    // The first stimulus is known only once it has been played, so the expected codes are derived
    // from it. Stimuli 1, 2, 5 and 6 are answered with 12, the others with 13: for 6, (6 - 1) % 4
    // is 1, which gives 12.
    const int first = player.answers[0].stimulus;
    EXPECT_THAT(player.Codes().first(8),
                ElementsAre(2000, 10, first, 99, 88, 1100, (first - 1) % 4 < 2 ? 12 : 13, 14));

    player.accuracy = 0.7;
    player.usesKeyboard = true;
    player.responseTime = 61ms; // while the fish still show
    player.PlayTask();
    EXPECT_EQ(app.Scene(), "AssessmentPortal");
    // One for the practice block and one for each of the two blocks of 48.
    EXPECT_EQ(player.Codes().count(201), 3);

    const auto rows = player.SummaryRows();
    ASSERT_EQ(rows.size(), 4 + 2 * 48);
    QMap<QString, int> dealt;
    for (int i = 0; i < rows.size(); ++i) {
        const auto& [stimulus, accurate, responseTime, probe] = player.answers[i];
        // Rows 0 to 3 are practice and give block 0, as (3 + 44) / 48 is 0. Row 4 opens block 1
        // with 48 / 48, and row 52 opens block 2 with 96 / 48, where the trial starts again at 1.
        const int block = (i + 44) / 48, trial = i < 4 ? i + 1 : (i - 4) % 48 + 1;
        EXPECT_EQ(rows[i].first(6).join(' '),
                  Format("{0} {1} {2} {3} {4} 1100", block, trial, stimulus, int(accurate), responseTime));
        // Counts the first scored block alone; the 48 trials must deal each of the 8 stimuli 6
        // times.
        dealt[rows[i][STIMULUS]] += block == 1;
    }
    EXPECT_EQ(dealt.values(), QList<int>(8, 6));
}

TEST_F(MiddleFishTest, OnlyCongruentTrialsMoveTheStaircaseWhichEndsAfterTenReversals) {
    player.Open("Middle Fish II");
    player.PlayBlock();
    player.accuracy = 0.6;
    player.responseTime = 90ms;
    player.PlayTask();

    // The test runs its own staircase beside the task's: 700 becomes 667 after a right answer, and
    // 767 after a miss that follows it.
    int window = 700, reversals = 0;
    QString previous;
    for (const QStringList& row : player.SummaryRows().mid(4)) {
        // Checked before the row is counted, so a single row after the tenth reversal fails.
        ASSERT_LT(reversals, 10);
        EXPECT_EQ(row[WINDOW].toInt(), window);
        // Stimuli 5 to 8 must show the current window but neither move it nor count towards a
        // reversal.
        if (row[STIMULUS].toInt() > 4)
            continue;
        window = std::clamp(window + (row[ACCURACY] == "1" ? -33 : 100), 100, 1000);
        // A reversal is a change between right and wrong from one counted trial to the next. The
        // first counted trial has nothing before it and cannot be one.
        reversals += !previous.isEmpty() && previous != row[ACCURACY];
        previous = row[ACCURACY];
    }
    EXPECT_EQ(reversals, 10);
}

TEST_F(MiddleFishTest, HalfRightOffersMorePractice) {
    player.Open("Middle Fish");
    // Every second answer is wrong, which brings up the offer of more practice instead of the
    // passed screen.
    player.isRight = [](int answer) { return answer % 2 == 0; };
    player.PlayBlock();
    app.Advance(1s);
    app.Screenshot("task-more-practice");
    app.Press(Qt::Key_Y);
    player.PlayBlock();
    app.Tap("Dialog Buttons/No");
    PlayToMarker(2001);
    // The first practice and the one accepted with Y; the No after it leads on to 2001.
    EXPECT_EQ(player.Codes().count(2000), 2);
}

TEST_F(MiddleFishTest, APauseAtAnyPointOfATrialLeavesACorrectSummary) {
    // From the cue: 500 ms to the fish, 100 ms of fish, the rest of the window, then the feedback.
    for (const auto [pauseAt, responds] :
         {std::pair(200ms, false), {550ms, false}, {550ms, true}, {900ms, false}, {900ms, true}}) {
        SCOPED_TRACE(Format("{0} ms, {1}", pauseAt.count(), responds).toStdString());
        OpenAfresh("Middle Fish");
        PlayToMarker(10);
        app.Advance(pauseAt);
        if (responds)
            app.Tap("Response/Left");
        app.Tap("PauseButton");
        app.Advance(1s);
        app.Screenshot("task-paused");
        ASSERT_EQ(player.Codes().last(), 202);
        app.Tap("Dialog/Continue");
        EXPECT_FALSE(app.CanReach(Find("Dialog/Continue"))) << "a double tap would resume twice";
        // Plays on from the interrupted trial to the end of the practice block. Whether or not
        // that trial was answered before the pause, it must leave exactly one row.
        player.PlayBlock();

        QStringList trials;
        QList<int> stimuli;
        for (const QStringList& row : player.SummaryRows()) {
            trials << row[TRIAL];
            stimuli << row[STIMULUS].toInt();
        }
        // Sorting takes the random order out. A block deals one of two fixed sets of four, so a
        // trial repeated with another stimulus, or one lost, shows up here.
        std::ranges::sort(stimuli);
        EXPECT_THAT(trials, ElementsAre("1", "2", "3", "4"));
        EXPECT_THAT(stimuli, testing::AnyOf(ElementsAre(1, 4, 6, 7), ElementsAre(2, 3, 5, 8)));
        EXPECT_EQ(player.Codes().count(203), 1);
    }
}

TEST_F(MiddleFishTest, ThreeMissesPauseItAndTheBlockCanBeRestartedOrLeft) {
    player.Open("Middle Fish");
    // Starts the block and answers nothing until the task pauses itself. It needs the start button
    // on screen, as it is after opening and again after Restart.
    const auto missThree = [&] {
        app.Tap("StartButton");
        app.WaitFor([&] { return app.IsShown("FishesUp") || app.IsShown("FishesDown"); });
        app.Screenshot("middlefish-trial");
        app.WaitFor([&] { return player.IsPaused(); });
    };
    missThree();
    EXPECT_EQ(player.Codes().count(15), 3);
    EXPECT_EQ(player.SummaryRows().last()[RESPONSE_TIME], "-1");
    app.Tap("Dialog/Restart");
    missThree();
    // Trial 3, not 6: a restart numbers the block from 1 again.
    EXPECT_EQ(player.SummaryRows().last()[TRIAL], "3");
    app.Tap("Dialog/Main Menu");
    app.WaitForScene("AssessmentPortal");
    // Leaving from the pause still closes the block with 201.
    EXPECT_THAT(player.Codes().last(3), ElementsAre(15, 202, 201));
}

// A stall of the program hands a press over late; what counts is when it was made.
TEST_F(MiddleFishTest, APressIsJudgedByWhenItWasMadeNotByWhenAStallLetItThrough) {
    const struct {
        bool pointer;
        TestApp::Duration madeAt; ///< from the fish's onset
        TestApp::Duration givenAt;
        int responseTime; ///< as the summary has it; -1 for none
    } cases[] = {
        {false, -100ms, 0ms, -1}, // made before the fish showed: no answer to them
        {true, -100ms, 0ms, -1},
        {false, 800ms, 1100ms, 800}, // the window ends 1100 ms after the onset, at the step given the press
        {true, 800ms, 1100ms, 800},
        {false, 1100ms, 1100ms, -1}, // made as it ends: too late, though the trial is not judged yet
        {true, 1100ms, 1100ms, -1},
    };
    for (const auto& [pointer, madeAt, givenAt, responseTime] : cases) {
        SCOPED_TRACE(Format("{0} made at {1} ms", pointer ? "tap" : "key", madeAt.count()).toStdString());
        OpenAfresh("Middle Fish");
        PlayToMarker(10);
        app.Press(Qt::Key_Down); // on time: the keyboard's clock is known from earlier keys
        // Stops 100 ms short of the fish, so that a press dated 100 ms before the onset falls at a
        // moment when the cue was on screen.
        app.Advance(500ms - 100ms);
        const auto cueShownFor = app.clock.Monotonic();
        // Codes 1 to 8 are the stimuli, so this ends at the onset of the fish; the cue's own 10
        // does not satisfy it.
        app.WaitFor([&] { return player.markers.last().Code() <= 8; });
        const auto onset = app.clock.Monotonic();
        ASSERT_EQ(onset - cueShownFor, 100ms);
        app.Advance(givenAt);
        // The press is dated by its first argument but delivered now: in the third case it is made
        // at 800 ms and arrives at 1100 ms.
        app.Late(onset + madeAt, [&] { pointer ? app.Tap("Response/Left") : app.Press(Qt::Key_Left); });
        app.WaitFor([&] { return QList{14, 15}.contains(player.Codes().last()); });

        EXPECT_EQ(player.SummaryRows().last()[RESPONSE_TIME].toInt(), responseTime);
        const QList<int> codes = player.Codes();
        EXPECT_EQ(codes.count(12), responseTime >= 0 ? 1 : 0);
        if (responseTime >= 0)
            EXPECT_THAT(codes.last(5).first(4), ElementsAre(99, 88, 1100, 12)) << "marked when it came";
    }
}

TEST_F(MiddleFishTest, AHeldKeyCountsOnce) {
    player.Open("Middle Fish");
    PlayToMarker(10);
    app.Advance(700ms);
    // One real press and 99 repeats over 3 s, with no release, starting 200 ms after the fish
    // appear.
    for (int i = 0; i < 100; ++i) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Left, {}, {}, /*autorepeat*/ i > 0);
        QCoreApplication::sendEvent(&app.Window(), &down);
        app.Advance(30ms);
    }
    // At least two trials went by while the key was down, yet only one was answered.
    EXPECT_GE(player.Codes().count(10), 2);
    EXPECT_EQ(player.Codes().count(12), 1);
}

TEST_F(MiddleFishTest, AFileThatCannotBeWrittenIsReportedWhenTheBlockEnds) {
    player.Open("Middle Fish");
    {
        // Disk space is short only within these braces, so what follows runs with room to write
        // again.
        const FullDisk full(150);
        PlayToMarker(201);
    }
    EXPECT_TRUE(app.Read("user/" + app.List("user").first()).endsWith('\n')) << "half a line was left";
    app.Advance(1s);
    app.Screenshot("task-lost-data");
    EXPECT_TRUE(app.IsShown("LostData"));
    EXPECT_TRUE(app.log.Contains("could not be written"));
    app.Tap("LostData/DialogBg/Panel/Ok");
    app.Tap("Dialog Buttons/Ok");
    // Losing the data does not end the task; the scored block can still be started.
    PlayToMarker(2001);
}
