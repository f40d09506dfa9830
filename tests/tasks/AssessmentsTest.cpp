// What holds for every timed assessment.
#include "tests/support/TaskTest.h"

namespace {

// One assessment and the numbers in which it differs from the others. A full run's markers begin
// with `startCode` and end with `pauseCode` - 1.
struct Variant {
    const char* title;
    int startCode, pauseCode;
    QList<int> trialsPerTestBlock; ///< empty for a staircase
    int trialMilliseconds;         ///< of a practice trial without a response, up to its feedback
    int missesToPause;             ///< Go Green and Go Wait count only missed targets
    bool pausesBeforeFeedback;     ///< in the 0.2 s between a response and its feedback
};

struct Assessment : TaskTest, testing::WithParamInterface<Variant> {
    void SetUp() override { player.Open(GetParam().title); }

    /// The summary, cut down to what the participant knows.
    void ExpectSummaryOfAnswers() {
        const auto rows = player.SummaryRows();
        // Must hold before the loop, which uses a row's index to find its answer.
        ASSERT_EQ(rows.size(), player.answers.size());
        for (int i = 0, trial = 0; i < rows.size(); ++i) {
            // Trials are counted from 1 within each block: rows of blocks 0, 0, 1 are trials 1, 2,
            // 1.
            trial = i > 0 && rows[i][0] == rows[i - 1][0] ? trial + 1 : 1;
            const auto& [stimulus, accurate, responseTime, probe] = player.answers[i];
            // Trial 2 with stimulus 5, no probe and a right answer after 137 ms gives "2 5 1 137
            // ". The space at the end keeps 137 from matching 1370.
            const QString line = Format("{0} {1}{2} {3} {4} ", trial, stimulus,
                                        probe < 0 ? "" : Format(" {0}", probe), int(accurate), responseTime);
            EXPECT_THAT(rows[i].mid(1).join(' ').toStdString(), testing::StartsWith(line.toStdString()));
        }
    }
};

// GoogleTest allows no spaces in a parameter's name, so "Go Wait II" becomes "GoWaitII".
// Screenshots use the name too.
QString NameOf(const Variant& variant) {
    return QString(variant.title).remove(' ');
}

} // namespace

INSTANTIATE_TEST_SUITE_P(All, Assessment,
                         testing::Values(Variant{"Face Off", 4000, 402, {48, 48, 48}, 1800, 3, false},
                                         Variant{"Face Off II", 400000, 400402, {}, 1800, 10, false},
                                         Variant{"Go Green", 1000, 102, {90, 90}, 1600, 3, true},
                                         Variant{"Go Wait", 1100, 112, {90, 90}, 3300, 2, true},
                                         Variant{"Go Wait II", 110000, 110112, {}, 3300, 5, true},
                                         Variant{"Lost Star", 3000, 302, {24, 24}, 3500, 2, true},
                                         Variant{"Lost Star II", 300000, 300302, {}, 3500, 5, true}),
                         [](const auto& info) { return NameOf(info.param).toStdString(); });

TEST_P(Assessment, IsPlayedToItsEndAndSummarisedExactly) {
    const Variant& variant = GetParam();
    app.Screenshot(NameOf(variant).toLower() + "-start");
    player.responseTime = 137ms;
    player.PlayBlock();
    // Set only after the first block, so that the errors and the keyboard come in the blocks that
    // follow.
    player.accuracy = 0.7;
    player.usesKeyboard = true;
    player.PlayTask();

    EXPECT_EQ(app.Scene(), "AssessmentPortal");
    EXPECT_EQ(player.Codes().first(), variant.startCode);
    EXPECT_EQ(player.Codes().last(), variant.pauseCode - 1);
    ExpectSummaryOfAnswers();
    // Block 0 is the practice, so the test blocks start at 1. A staircase has an empty list and is
    // not checked here, as its length depends on the answers.
    for (int block = 1; const int trials : variant.trialsPerTestBlock)
        EXPECT_EQ(Column(0, block++).size(), trials);
}

TEST_P(Assessment, APauseAtAnyPointOfATrialKeepsTheSummaryInStep) {
    const Variant& variant = GetParam();
    // For Face Off, with 1800 ms, this pauses at 50, 300 and so on up to 1550, each time in a
    // newly opened task.
    for (int at = 50; at < variant.trialMilliseconds; at += 250) {
        SCOPED_TRACE(at);
        OpenAfresh(variant.title);
        PlayToMarker(10);
        app.Advance(1ms * at);
        // 550 is the third of these points. The limit on `startCode` leaves out the staircases,
        // whose codes start at 110000.
        if (at == 550 && variant.startCode < 100000)
            app.Screenshot(NameOf(variant).toLower() + "-trial");
        app.Tap("PauseButton");
        app.Advance(400ms);
        if (!player.IsPaused() || player.Codes().contains(15))
            continue; // the trial was over already
        EXPECT_EQ(player.Codes().last(), variant.pauseCode);
        app.Tap("Dialog/Continue");
        app.Advance(400ms);
        player.isRight = [](int answer) { return answer < 4; }; // ends Lost Star's practice early
        player.PlayBlock();
        // The interrupted trial must be neither missing nor there twice, or the rows would no
        // longer match the answers.
        ExpectSummaryOfAnswers();
    }
}

TEST_P(Assessment, MissesInARowPauseIt) {
    // The practice is played properly; after the test block starts nothing is answered, so each
    // trial adds to the misses.
    player.PlayBlock();
    app.Tap("Dialog Buttons/Ok");
    app.Tap("StartButton");
    const QQuickItem* pause = Find("State/Pause");
    app.WaitFor([&] { return app.IsShown(pause); }, 5min);

    const QList<int> stimuli = Column(2, 1);
    // Stimuli 1 and 2 are the targets of the Go tasks. Leaving the others alone is right there, so
    // they appear in the summary without bringing the pause nearer.
    EXPECT_EQ(NameOf(GetParam()).startsWith("Go") ? stimuli.count(1) + stimuli.count(2) : stimuli.size(),
              GetParam().missesToPause);
}

TEST_P(Assessment, APauseAfterAResponseWaitsForTheFeedbackOnlyWhereTheTaskSaysSo) {
    const Variant& variant = GetParam();
    player.responseTime = 500ms;
    player.PlayUntil([&] {
        const QList<int> codes = player.Codes();
        // Stops as soon as the newest marker is one of a response, before its feedback.
        return !codes.isEmpty() && QList{11, 12, 13}.contains(codes.last());
    });
    const qsizetype responded = player.Codes().size();
    // Still within the 0.2 s before the feedback, which is where the assessments differ.
    app.Advance(50ms);
    app.Tap("PauseButton");
    app.Advance(2s);
    // Only what came after the response: a pause code here shows that the tap took effect, and 14
    // or 15 must come before it.
    const QList<int> after = player.Codes().mid(responded);
    ASSERT_FALSE(after.isEmpty());
    EXPECT_THAT(after.first(), testing::AnyOf(14, 15)) << "the trial is judged in either case";
    EXPECT_EQ(player.IsPaused(), variant.pausesBeforeFeedback);
    EXPECT_EQ(after.contains(variant.pauseCode), variant.pausesBeforeFeedback);
}
