/*
 * Checks how the size a window opens with and the least size it may take are cut to the room a
 * screen leaves. One test feeds rooms straight to ScreenFit::Within; the other opens an
 * Application and compares its window with the screen.
 */
#include "app/Application.h"
#include "tests/support/Sandbox.h"

#include <QScreen>

// Logical sizes: a screen's pixels over its scale, rounded, less what the desktop's panels take.
TEST(ScreenFit, CutsTheFirstAndLeastSizesToTheRoom) {
    const QSize first(1280, 800), least(360, 560);
    // A width of 1093 at 1.25 would be 1366.25 pixels, more than the screen's 1366, so 1092 is
    // wanted; 512 at 1.5 is exactly 768 and stays. An empty room leaves both sizes alone.
    const std::tuple<const char*, QSize, qreal, QSize, QSize, bool> cases[] = {
        {"1920 x 1080 with a panel", {1920, 1040}, 1, first, least, false},
        {"1280 x 800 at 1", {1280, 800}, 1, first, least, false},
        {"1366 x 768 with a panel", {1366, 728}, 1, {1280, 728}, least, true},
        {"1366 x 768 at 1.25", {1093, 614}, 1.25, {1092, 613}, {360, 560}, true},
        {"1366 x 768 at 1.5", {911, 512}, 1.5, {910, 512}, {360, 512}, true},
        {"1280 x 800 at 2", {640, 400}, 2, {640, 400}, {360, 400}, true},
        {"a screen that tells nothing", {}, 1, first, least, false},
    };
    for (const auto& [name, room, ratio, wantedFirst, wantedLeast, cut] : cases) {
        SCOPED_TRACE(name);
        const ScreenFit fit = ScreenFit::Within(room, ratio, first, least);
        EXPECT_EQ(fit.first.width(), wantedFirst.width());
        EXPECT_EQ(fit.first.height(), wantedFirst.height());
        EXPECT_EQ(fit.least.width(), wantedLeast.width());
        EXPECT_EQ(fit.least.height(), wantedLeast.height());
        EXPECT_EQ(fit.cut, cut);
    }
}

// The offscreen screen has 800 x 800 pixels: narrower than the desktop layout wants.
TEST(ScreenFit, TheWindowOpensWithinItsScreen) {
    const Sandbox sandbox;
    Application application;
    const QWindow& window = application.stage.Window();
    const QSize room = window.screen()->availableSize();
    // On a screen of 1280 or wider the width check below would prove nothing.
    ASSERT_LT(room.width(), 1280);
    EXPECT_EQ(window.width(), room.width());
    EXPECT_EQ(window.height(), std::min(800, room.height()));
    EXPECT_EQ(window.minimumSize().boundedTo(room), window.minimumSize());
}
