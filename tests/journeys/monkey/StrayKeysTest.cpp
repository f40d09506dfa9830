// What random input has brought to light, each in its shortest form.
#include "tests/support/TaskTest.h"

#include <QTest>

namespace {

struct StrayKeys : TaskTest {
    void TabTo(const QString& path) {
        app.WaitFor([&] { return app.CanReach(Find(path)); });
        for (int tabs = 0; tabs < 10 && !Find(path)->hasActiveFocus(); ++tabs)
            app.Press(Qt::Key_Tab);
        ASSERT_TRUE(Find(path)->hasActiveFocus());
    }
};

} // namespace

TEST_F(StrayKeys, AButtonThatHasGoneIsNotPressedAgain) {
    player.Open("Middle Fish");
    TabTo("State/Start/StartButton");
    app.Press(Qt::Key_Return);
    app.Advance(2s);
    app.Press(Qt::Key_Space); // would start a second run of trials beside the first
    app.Advance(1s);
    EXPECT_EQ(player.Codes().count(2000), 1);

    player.PlayBlock();
    TabTo("State/BlockComplete/Dialog Buttons/Ok");
    QTest::keyPress(&app.Window(), Qt::Key_Space);
    app.Advance(1s);
    QTest::keyRelease(&app.Window(), Qt::Key_Space); // would skip the first block
    app.Advance(1s);
    player.PlayBlock();
    EXPECT_THAT(player.Codes(), testing::Contains(2001));
}
