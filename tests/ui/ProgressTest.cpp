/*
 * Checks how progress is drawn and how an operation's state turns into the one element that shows
 * it. Requests take effect as the clock advances, so several made without an Advance between them
 * fall into one frame and the last one counts. The bar, the state spinner and the action button
 * are each tried alone, without a page around them.
 */
#include "tests/support/TestApp.h"
#include "ui/progress/ParticipantSyncProgress.h"
#include "ui/progress/QVActionButton.h"

using enum ProgressState;

TEST(ProgressBar, RisesAtItsSpeedDropsAtOnceAndReportsOnce) {
    TestApp app;
    app.Show(R"(Item { ProgressBarView { bar.turnAnimationOnAfterUpdateComplete: true } })");
    auto* bar = app.First<ProgressBar>();
    QList<bool> reports;
    QObject::connect(bar, &ProgressBar::OnRender, [&](ProgressBar*, bool animated) { reports << animated; });

    bar->SetProgress(40);
    app.Advance(10ms);
    EXPECT_EQ(bar->LoadingText.Text(), "40%");
    bar->SetProgress(100);
    app.Advance(1s);
    // The first value is drawn without animation. From 40 % the bar then climbs 0.3 in a second,
    // to 0.7, and needs one more second to fill, which the next wait covers.
    EXPECT_NEAR(bar->LoadingBar.Fill(), 0.7, 1e-6);
    EXPECT_TRUE(reports.isEmpty());
    app.Advance(2s);
    EXPECT_EQ(reports, QList{true});

    // Halves round to the even number: 13.5 gives 14 and 12.5 gives 12. The bar also falls from
    // 100 within 10 ms, with no animation on the way down.
    for (const auto& [value, label] : {std::pair(13.5, "14%"), std::pair(12.5, "12%")}) {
        bar->SetProgress(value);
        app.Advance(10ms);
        EXPECT_EQ(bar->LoadingText.Text(), label);
    }
}

namespace {

struct OperationState : testing::Test {
    OperationState() { app.Show(R"(Item { SyncButton { objectName: "Op"; iconName: "sync" } })"); }

    // Without `shownOnly` it lists the elements that exist at all, which tells whether one has
    // been created yet.
    QStringList Elements(bool shownOnly) const {
        QStringList names;
        for (const QQuickItem* element : NamedChildrenOf(Find("Op")))
            if (!shownOnly || app.IsShown(element))
                names << element->objectName();
        return names;
    }
    QStringList Shown() const { return Elements(true); }

    TestApp app;
};

} // namespace

TEST_F(OperationState, OnlyTheLastOfSeveralStatesInOneFrameShows) {
    auto* spinner = app.First<MicroOpProgressSpinner>();
    EXPECT_EQ(Elements(false), QStringList{"Normal"}); // the others wait until they are first shown
    const QList<std::pair<QList<ProgressState>, QString>> cases{
        {{WAITING, NORMAL}, "Normal"},           {{WAITING}, "Spinner"},
        {{NORMAL, SELECTED}, "Selected"},        {{WAITING, NORMAL, WAITING, FAILED}, "FailureResult"},
        {{WAITING, SUCCEEDED}, "SuccessResult"},
    };
    // The cases run on one spinner, each starting from the state that the last one left.
    for (const auto& [states, element] : cases) {
        for (const ProgressState state : states)
            spinner->SetState(state);
        app.Advance(300ms);
        EXPECT_EQ(Shown(), QStringList{element});
    }
}

TEST_F(OperationState, AResultGoesBackToNormalAfterThreeSecondsWhateverCameSince) {
    auto* spinner = app.First<ParticipantSyncProgress>();
    spinner->SetState(FAILED);
    app.Advance(1s);
    spinner->SetShowProgress(true);
    spinner->SetState(WAITING);
    // The three seconds count from FAILED. At 2.99 s the rings of the later WAITING still show,
    // and at 3 s the state is NORMAL although that operation has not ended.
    app.Advance(1990ms);
    EXPECT_EQ(Shown(), QStringList{"Progress"});
    app.Advance(10ms);
    EXPECT_EQ(spinner->State(), NORMAL);

    // A button that is switched off ignores new states.
    SetActive(Find("Op"), false);
    spinner->SetState(WAITING);
    EXPECT_EQ(spinner->State(), NORMAL);
}

TEST(QVActionButton, ForwardsItsStateOnlyWhenItHasASpinner) {
    TestApp app;
    app.Show(
        R"(Item { ActionButton { objectName: "With" } AppButton { objectName: "Without"; QVActionButton {} } })");
    // ActionButton brings a spinner that takes the state. The bare AppButton has none, so its
    // state stays NORMAL.
    for (const auto& [name, state] : {std::pair("With", WAITING), std::pair("Without", NORMAL)}) {
        app.Get<QVActionButton>(name)->SetState(WAITING);
        EXPECT_EQ(app.Get<QVActionButton>(name)->State(), state);
    }
}
