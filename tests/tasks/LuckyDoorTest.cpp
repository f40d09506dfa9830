/*
 * Checks the door game and the payoff tables behind it. The game tests play trials and compare the
 * summary rows with the simulated player's answers, also across pauses. The Payoffs tests build
 * the tables directly: a study's own file is taken from the user folder, the system's series step
 * in when it is faulty, and a stored number alternates their order from visit to visit.
 */
#include "platform/storage/Preferences.h"
#include "tasks/assessments/luckydoor/Payoffs.h"
#include "tests/support/TaskTest.h"

using testing::ElementsAre;

namespace {

using LuckyDoorTest = TaskTest;
// Column numbers of a summary row, in the order they are written.
enum { BLOCK, TRIAL, DOOR, SERIES, VALUE, CUMULATIVE, RESPONSE_TIME };

} // namespace

TEST_F(LuckyDoorTest, EachDoorPaysFromItsSeriesAndTheSummaryAddsUp) {
    for (const auto& [title, trials] : {std::pair("Lucky Door", 40), {"Lucky Door II", 30}}) {
        OpenAfresh(title);
        app.Screenshot("luckydoor-start");
        player.accuracy = 0.5;
        player.responseTime = 2345ms;
        for (const auto& [code, name] : {std::pair(1, "doors"), {16, "tally"}, {800801, "winnings"}}) {
            PlayToMarker(code);
            app.Advance(code == 800801 ? 1s : 0s);
            app.Screenshot(Format("luckydoor-{0}", name));
        }
        EXPECT_EQ(app.TextOf("RatingsAndText/CoinTally/CoinTallyText"),
                  player.SummaryRows().last()[CUMULATIVE]);
        player.PlayTask();

        const auto rows = player.SummaryRows();
        // Two rows come on top of the two blocks of 40 or 30 trials.
        ASSERT_EQ(rows.size(), 2 + 2 * trials);
        QHash<QString, QString> seriesOfDoor;
        for (int i = 0, sum = 0; i < rows.size(); ++i) {
            const QStringList& row = rows[i];
            // The running total starts again with the first trial of each block.
            sum = (row[TRIAL] == "1" ? 0 : sum) + row[VALUE].toInt();
            EXPECT_EQ(row[CUMULATIVE].toInt(), sum);
            EXPECT_EQ(row[DOOR].toInt(), player.answers[i].stimulus);
            EXPECT_EQ(row[RESPONSE_TIME], "2345");
            const QString door = row[BLOCK] + row[DOOR];
            // A door's first row passes by way of the default and sets its series; every later row
            // of that block must agree. The key joins block and door, so "12" is door 2 of block
            // 1.
            EXPECT_EQ(seriesOfDoor.value(door, row[SERIES]), row[SERIES]);
            seriesOfDoor[door] = row[SERIES];
        }
        EXPECT_NE(seriesOfDoor["11"], seriesOfDoor["12"]);
    }
}

TEST_F(LuckyDoorTest, AChosenDoorRunsToItsEndBeforeAPauseAndAnUnchosenOneIsAbandoned) {
    // With -5 in every place of both files, the outcome depends neither on the door nor on the
    // order of the series.
    app.Write("user/payoffs1.csv", "RareL,RareG\n-5,-5\n");
    app.Write("user/payoffs2.csv", "RareL,RareG\n-5,-5\n");
    player.Open("Lucky Door");
    PlayToMarker(1);
    app.Tap("PauseButton");
    app.Tap("Response/Right"); // within the same frame
    app.Tap("Dialog/Continue");
    // The choice made in the same frame wins: its outcome is played to the end, and the pause code
    // comes last.
    EXPECT_THAT(player.Codes().last(5), ElementsAre(-5, 22, 15, 16, 800802));

    PlayToMarker(3);
    app.Tap("PauseButton");
    app.Tap("Dialog/Continue");
    player.PlayBlock();
    // The trial paused before a choice leaves no row and is played again as trial 2.
    EXPECT_THAT(Column(TRIAL, 0), ElementsAre(1, 2));
    EXPECT_THAT(Column(CUMULATIVE, 0), ElementsAre(-5, -10));
}

TEST(Payoffs, AStudysOwnFileServesOneVisitAndAFaultyOneNone) {
    Sandbox box;
    box.Write("user/payoffs1.csv", "RareG,RareL\n1,2\n");
    // Columns are found by their heading, as RareG stands first in this file.
    EXPECT_THAT(Payoffs({1, 2}).ForBlock(0)["RareL"], ElementsAre(2));
    EXPECT_THAT(box.List("user"), testing::IsEmpty());

    for (const QByteArray faulty : {"", "RareL\n1\n", "RareL,Other\n1,2\n", "RareL,RareG\n1,x\n"}) {
        box.Write("user/payoffs1.csv", faulty);
        // Cleared on each pass, so that every faulty file has to bring its own warning.
        box.log.lines.clear();
        EXPECT_GE(Payoffs({1, 2}).ForBlock(1)["RareL"].size(), 40);
        EXPECT_TRUE(box.log.Contains("cannot be used"));
    }
    EXPECT_GT(box.Read("system/payoffs1.csv").count('\n'), 40);
}

TEST(Payoffs, TheOrderAlternatesUnlessAUsableOneIsConfigured) {
    Sandbox box;
    const auto second = Payoffs({2, 1}).ForBlock(1);
    // A configured order leaves the stored number alone.
    EXPECT_FALSE(Preferences::Has("luckydoor.cfg"));
    Preferences::SetInt("luckydoor.cfg", 1);
    EXPECT_EQ(Payoffs({}).ForBlock(1), second);
    // One entry is no usable order, so the alternation goes on: the visit before took 2, 1 and
    // this one takes 1, 2. The next, with the unusable 1, 3, is back at 2, 1, and block 0 shares
    // the first series with block 1.
    EXPECT_EQ(Payoffs({2}).ForBlock(2), second);
    EXPECT_EQ(Payoffs({1, 3}).ForBlock(0), second);
    EXPECT_TRUE(box.log.Contains("luckyDoorSeriesBlockOrder"));
}
