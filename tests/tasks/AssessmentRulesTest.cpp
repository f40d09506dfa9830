// What is particular to each timed assessment.
#include "platform/base/Error.h"
#include "tasks/assessments/go/GoSummary.h"
#include "tasks/assessments/loststar/SpanFinder.h"
#include "tests/support/TaskTest.h"

using testing::Each;
using testing::ElementsAre;

namespace {

using AssessmentRules = TaskTest;

// The map is sorted by value, so `values()` lists the counts in that order: 3, 1, 3 gives 1, 2.
QMap<int, int> Tally(const QList<int>& values) {
    QMap<int, int> counts;
    for (const int value : values)
        ++counts[value];
    return counts;
}

} // namespace

TEST_F(AssessmentRules, DecksAreBalanced) {
    player.Open("Face Off");
    player.PlayTask();
    EXPECT_THAT(Tally(Column(3, 0)).values(), ElementsAre(1, 1, 1, 1));
    // Eight stimuli, six times each, make up the 48 trials; the next line splits the same trials
    // into four values of twelve.
    EXPECT_EQ(Tally(Column(2, 2)).values(), QList<int>(8, 6));
    EXPECT_EQ(Tally(Column(3, 2)).values(), QList<int>(4, 12));

    OpenAfresh("Go Green");
    player.PlayTask();
    // The two lowest values are the targets: 2 × 15 + 10 × 6 = 90 trials. The second block has
    // more targets, 2 × 30 + 10 × 3, in as many trials.
    EXPECT_EQ(Tally(Column(2, 1)).values(), QList<int>(2, 15) + QList<int>(10, 6));
    EXPECT_EQ(Tally(Column(2, 2)).values(), QList<int>(2, 30) + QList<int>(10, 3));
    // 15 trials can't be shared equally among 10 placements, so the deck refuses instead of
    // dealing an uneven block.
    EXPECT_THAT(
        [] { GoDeck::Of<GoGreenConfig>().GenerateBlockStims(2, 15); },
        testing::ThrowsMessage<Error>("Cannot evenly distribute 10 placement options across 15 trials"));

    OpenAfresh("Lost Star");
    player.PlayTask();
    // Four trials at each of eight numbers of stars, which holds only if no answer is wrong.
    EXPECT_EQ(Column(2, 0).size(), 32) << "four faultless trials at each number of stars";
    EXPECT_THAT(Tally(Column(3, 0).first(4)).values(), ElementsAre(2, 2));
    EXPECT_THAT(Tally(Column(3, 1)).values(), ElementsAre(12, 12));
    EXPECT_THAT(Column(2, 1), Each(8));
    EXPECT_THAT(Column(6, 1), Each(3000));
}

TEST_F(AssessmentRules, StaircasesEndByAnAceOrByTheirTrialLimit) {
    player.responseTime = 60ms;
    player.Open("Face Off II");
    player.PlayTask();
    QList<int> neutralWindows;
    for (const QStringList& row : player.SummaryRows().mid(4))
        if (row[2].toInt() <= 2)
            neutralWindows << row[6].toInt();
    EXPECT_THAT(neutralWindows.first(2), ElementsAre(800, 767));
    // Steps of 33 lead from 800 down to 107 after 21 of them; the next would give 74, but the
    // window stops at 100.
    EXPECT_THAT(neutralWindows.last(4), ElementsAre(107, 100, 100, 100));

    OpenAfresh("Lost Star II");
    // The practice takes 32 right answers, then three more are right. Each of those adds 900, from
    // 1000 up to 3700, and the first miss takes off 300. Further misses bring the window down to
    // 1000, where it stays until the 48th trial.
    player.isRight = [](int answer) { return answer < 32 + 3; };
    player.PlayTask();
    EXPECT_THAT(Column(6, 1).first(5), ElementsAre(1000, 1900, 2800, 3700, 3400));
    EXPECT_EQ(Column(6, 1).last(), 1000);
    EXPECT_EQ(Column(6, 1).size(), 48);

    OpenAfresh("Lost Star II");
    // After the practice, right and wrong alternate. Each trial from the second on turns the
    // direction, so the tenth reversal falls on the eleventh trial.
    player.isRight = [](int answer) { return answer < 32 || answer % 2 == 0; };
    player.PlayTask();
    EXPECT_EQ(Column(0, 1).size(), 11) << "ten reversals";
}

TEST_F(AssessmentRules, TapsAreRewardedByTheirTime) {
    // The times sit on both sides of each limit: 349 ms earns two smileys in Go Green, 350 ms one.
    const struct {
        const char* title;
        bool target;
        TestApp::Duration tapAt;
        const char* reward;
    } cases[] = {
        {"Go Green", true, 349ms, "TwoSmileys"}, {"Go Green", true, 350ms, "Smiley"},
        {"Go Green", false, 200ms, "Frown"},     {"Go Wait", true, 399ms, "TwoSmileys"},
        {"Go Wait", true, 400ms, "Smiley"},      {"Go Wait II", true, 200ms, "Smiley"},
        {"Go Wait", false, 2099ms, "Frown"},     {"Go Wait", false, 2100ms, "Smiley"},
        {"Go Wait", false, 2799ms, "Smiley"},
    };
    for (const auto& [title, target, tapAt, reward] : cases) {
        SCOPED_TRACE(Format("{0} at {1}", title, tapAt.count()).toStdString());
        OpenAfresh(title);
        player.PlayUntil([&] {
            // Play stops at the marker of a stimulus of the wanted kind, so `tapAt` counts from
            // there. Before the first marker, 0 matches neither kind.
            const int code = player.markers.isEmpty() ? 0 : player.markers.last().Code();
            return target ? code == 1 || code == 2 : code >= 21 && code <= 30;
        });
        app.Advance(tapAt);
        app.Tap("Game/Response");
        app.WaitFor([&] { return app.IsShown("Game/Reward"); });
        EXPECT_TRUE(app.IsShown(QString("Reward/") + reward));
    }
}

TEST(LostStarPractice, FindsTheNumberOfStars) {
    const std::pair<std::string_view, int> cases[] = {
        {"-+++-", 1},                // never below one
        {"++++++++++-+-", 2},        // an error in the repeat ends it at once
        {"+++++++-+++++-+++++-", 2}, // a faultless repeat goes on
    };
    for (const auto& [trials, stars] : cases) {
        SpanFinder span;
        // `Process` returns whether another trial is needed, so each string also fixes the length:
        // only its last trial may end the search.
        for (size_t i = 0; i < trials.size(); ++i)
            ASSERT_EQ(span.Process(trials[i] == '+'), i + 1 < trials.size()) << trials << " at " << i;
        EXPECT_EQ(span.CurrentThreshold(), stars) << trials;
    }
}
