/*
 * Tests the building blocks that the tasks share, each by itself and then all on one screen. Most
 * tests show a small QML scene, fetch the component from it, call it directly and move the
 * simulated clock to look at an animation halfway and at its end. The scoring classes need no
 * scene, and the timer needs only the app's clock and log. Callbacks are counted, as a task that
 * waits for one would hang without it or go on twice with two.
 */
#include "platform/media/AudioSource.h"
#include "tasks/kit/AudioFade.h"
#include "tasks/kit/AudioToggleButton.h"
#include "tasks/kit/AudioWaveVisualizer.h"
#include "tasks/kit/BreathePerformance.h"
#include "tasks/kit/Confetti.h"
#include "tasks/kit/FocusAccuracyMetrics.h"
#include "tasks/kit/GameTimer.h"
#include "tasks/kit/Rating.h"
#include "tasks/kit/Reveal.h"
#include "tests/support/TestApp.h"

namespace {

QString StarsOf(const Rating* rating) {
    QString text;
    // The state is an index into the text: 0 is an empty star, 1 a half one, 2 a full one.
    for (const int state : rating->Stars())
        text += ".hF"[state];
    return text;
}

} // namespace

TEST(AccuracyMetrics, ScoresByTrialsOrByTimeInFocus) {
    // Without trials the score is full, so nothing is divided by zero.
    EXPECT_EQ(AccuracyMetrics(0, 0).Score(), 100);
    // Adding sums both counts: 1 right and 2 wrong give a third, rounded to two decimals.
    EXPECT_DOUBLE_EQ((AccuracyMetrics(1, 0) + AccuracyMetrics(0, 2)).Score(), 33.33);
    FocusAccuracyMetrics focus;
    focus.focusTime = 1.5;
    focus.totalTime = 6;
    // Even through the base class the score goes by time, 1.5 of 6 s, so the call is resolved at
    // run time.
    EXPECT_EQ(static_cast<const AccuracyMetrics&>(focus).Score(), 25);
}

TEST(GameTimer, AnInterruptedTrialAndAPauseAddNothing) {
    TestApp app;
    GameTimer timer;
    timer.StartTimer();
    app.Advance(2s);
    timer.Commit();
    app.Advance(700ms);
    EXPECT_NEAR(timer.CurrentTime(), 2.7, 1e-9);
    // Goes back to the 2 s of the last commit and drops the 0.7 s since then.
    timer.Rollback();
    timer.StopTimer();
    app.Advance(9s);
    EXPECT_NEAR(timer.TotalTime(), 2, 1e-9);
    EXPECT_FALSE(app.log.Contains("GameTimer"));

    // Restarting a stopped timer is reported, but still works and counts from zero.
    timer.RestartTimer();
    EXPECT_TRUE(app.log.Contains("Expected the GameTimer to be running but it has stopped."));
    app.Advance(1s);
    EXPECT_NEAR(timer.CurrentTime(), 1, 1e-9);
}

TEST(Rating, RoundsToHalfStarsAndLightsOneEveryTenthOfASecond) {
    TestApp app;
    app.Show("RatingView { rating: 20 }");
    auto* rating = app.First<Rating>();
    EXPECT_EQ(StarsOf(rating), "FF........");

    // Part stars go up to the next half: 42 is 4.2 stars and shows 4.5, 47 shows 5. The last half
    // is held back until 100, so 99.99 shows 9.5 and not a full row.
    const std::pair<double, QString> cases[] = {{0, ".........."},  {42, "FFFFh....."}, {45, "FFFFh....."},
                                                {47, "FFFFF....."}, {95, "FFFFFFFFFh"}, {99.99, "FFFFFFFFFh"},
                                                {100, "FFFFFFFFFF"}};
    for (const auto& [percent, stars] : cases) {
        rating->ClearRatings();
        rating->UpdateRating(percent, false);
        EXPECT_EQ(StarsOf(rating), stars) << percent;
    }

    rating->ClearRatings();
    rating->UpdateRating(42, true);
    // Stars light at 100 and 200 ms, so two are lit at 250 ms; the fifth, a half one, comes at 500
    // ms.
    app.Advance(250ms);
    EXPECT_EQ(StarsOf(rating), "FF........");
    EXPECT_TRUE(rating->IsAnimating());
    app.Advance(250ms);
    EXPECT_EQ(StarsOf(rating), "FFFFh.....");
    EXPECT_FALSE(rating->IsAnimating());
}

TEST(Reveal, UncoversInOrderAndFinishesDespiteALateMiss) {
    TestApp app;
    app.Show(R"(Item { RevealBoard { objectName: "Board"; Node.active: false } })");
    auto* reveal = app.First<Reveal>();
    const auto pieces = GetComponentsInTree<RevealPiece>(reveal->Item());
    ASSERT_EQ(pieces.size(), Reveal::BOARD_LENGTH);
    int calls = 0;
    const Callback<> count{reveal, [&] { ++calls; }};
    // Only the first four pieces take part from here on, so the fifth is not shown once the board
    // is active.
    reveal->ResizeRevealBoardToLength(4);
    SetActive(Find("Board"), true);
    EXPECT_FALSE(app.IsShown(pieces[4]->Item()));

    reveal->ShowPiece(0.2, count);
    // The miss arrives while the first piece is still fading. Only one of the two requests may
    // call back, which makes 1 after both.
    reveal->HidePiece(0.2, count);
    app.Advance(100ms);
    EXPECT_NEAR(pieces[0]->Item()->opacity(), 0.5, 0.06);
    app.Advance(200ms);
    EXPECT_EQ(calls, 1);

    reveal->HideAll(count);
    app.Advance(100ms);
    // A single piece asked for while the whole board is clearing must not hold up the end or leave
    // a piece covered.
    reveal->ShowPiece(0.2);
    app.Advance(1s);
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(pieces.first(4), testing::Each(testing::Property(&RevealPiece::Strength, 0)));
    reveal->HidePiece(0.2, count);
    reveal->HideAll(count);
    // On a bare board there is nothing to animate, so the answer comes within the call, and only
    // once for the two requests.
    EXPECT_EQ(calls, 3);

    reveal->Reset();
    reveal->HideAll(count);
    // Resetting drops the clearing that has just begun together with its callback: the count stays
    // at 3 and every piece covers again, those beyond the fourth included.
    reveal->Reset();
    app.Advance(2s);
    EXPECT_EQ(calls, 3);
    EXPECT_THAT(pieces, testing::Each(testing::Property(&RevealPiece::Strength, 1)));
}

TEST(BreathePerformance, CountsARiseAndShowsAFallAtOnce) {
    TestApp app;
    app.Show("Item { FocusGauge {} }");
    auto* gauge = app.First<BreathePerformance>();
    gauge->SetLevel(3);
    gauge->SetFocus(62.5);
    app.Advance(1s);
    // The number climbs by 30 a second, so 62.5 takes a little over 2 s.
    EXPECT_TRUE(app.ShowsText("Focus 30%"));
    EXPECT_EQ(gauge->levelAsInteger, 3);
    app.Advance(2s);
    EXPECT_TRUE(app.ShowsText("Focus 62%"));
    gauge->SetFocus(40);
    // A fall is not counted down: a single step is enough to reach 40.
    app.Advance(TestApp::STEP);
    EXPECT_EQ(gauge->meterFill, 0.4);
}

TEST(AudioFade, FadesWithTheBarsFollowingAndEndsAtOnceOnAPause) {
    TestApp app;
    app.Show(R"(SoundBars { audioSource: sound; AudioSource { id: sound; clip: "Relax/Nature/Rain" } })");
    auto* source = app.First<AudioSource>();
    bool paused = false;
    // Captured by reference, so a fade already running sees the pause when the flag changes.
    const auto isPaused = [&] { return paused; };

    source->StartRoutine(AudioFade::FadeIn(isPaused, source, 0.4));
    app.Advance(200ms);
    EXPECT_NEAR(source->Volume(), 0.6, 1e-6);
    app.Advance(300ms);
    EXPECT_EQ(source->Volume(), 1);
    EXPECT_EQ(app.First<AudioWaveVisualizer>()->BarScales()[5],
              std::min(1.0, 10.0 * source->OutputSamples(6)[5]));
    const QQuickItem* bar = ChildrenOf(source->Item())[5];
    EXPECT_GT(bar->height(), 1.5 * bar->width());

    source->StartRoutine(AudioFade::FadeOut(isPaused, source, 0.4));
    app.Advance(100ms);
    // A quarter of the 0.4 s has passed, and with it a quarter of the volume.
    EXPECT_NEAR(source->Volume(), 0.75, 1e-6);
    paused = true;
    // The pause does not freeze the fade but finishes it: one step later the sound is silent and
    // stopped.
    app.Advance(TestApp::STEP);
    EXPECT_EQ(source->Volume(), 0);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(Kit, ThePiecesWorkTogetherOnOneScreen) {
    TestApp app;
    app.Show(R"(Rectangle { color: Theme.page
        Column { anchors.centerIn: parent; spacing: 12
            RatingView {}
            Row { spacing: 16
                FocusGauge {}
                Column { spacing: 24; ConfettiView { objectName: "Confetti"; width: 88; height: 88; LevelBadge { level: 7 } }
                         SoundToggle { objectName: "Sound" } } }
            SoundBars { audioSource: sound; height: 90; AudioSource { id: sound; clip: "Relax/Nature/Stream" } }
            Image { width: 320; height: 240; source: Assets.Url("Backgrounds/bg2"); fillMode: Image.PreserveAspectCrop
                    RevealBoard { anchors.fill: parent } } } })");
    EXPECT_TRUE(app.ShowsText("07"));

    QList<bool> changes;
    auto* toggle = app.First<AudioToggleButton>();
    toggle->onChange = {toggle, [&](bool on) { changes << on; }};
    toggle->SetOn(true);
    app.Tap("Sound");
    app.Tap("Sound");
    // SetOn(true) adds no entry; only the two taps are heard.
    EXPECT_THAT(changes, testing::ElementsAre(false, true));

    app.First<AudioSource>()->Play();
    app.First<Reveal>()->HideAll();
    app.First<BreathePerformance>()->SetLevel(4);
    app.First<BreathePerformance>()->SetFocus(80);
    app.Advance(2s);
    app.First<Rating>()->UpdateRating(63, true);

    const qsizetype itemsAtRest = TreeOf(Find("Confetti")).size();
    app.First<Confetti>()->Play();
    // By now the 63% rating has lit its seven stars in 0.7 s, and the focus number, rising for
    // 2.85 s in all, has reached 80 for the picture.
    app.Advance(850ms);
    EXPECT_GT(TreeOf(Find("Confetti")).size(), itemsAtRest + 50);
    app.Screenshot("task-kit");
    app.Advance(3s);
    // The confetti pieces have to be removed again, or every celebration would leave more items in
    // the scene.
    EXPECT_EQ(TreeOf(Find("Confetti")).size(), itemsAtRest);
}
