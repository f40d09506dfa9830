// Tests that need a real window. CTest runs them under Xvfb.
#include "app/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/FrameDriver.h"
#include "tests/support/Sandbox.h"

#include <QTest>
#include <atomic>

namespace {

/// Follows a value from the scene through the render thread to the screen.
struct Screen {
    // Written and read on the thread that renders; the routine reads swapped from another thread,
    // so that one is atomic.
    int synchronised = 0;
    std::atomic<int> swapped = 0;
};

// The values of x only rise, so a swapped value below the current one means that the routine
// resumed before its change was drawn. Such values go into early.
Routine ChangeAndWait(QQuickItem* box, const Screen* screen, int changes, QList<int>* early) {
    for (int value = 1; value <= changes; ++value) {
        // A frame made before the change is often still on its way.
        box->setY(value % 2);
        // Waits 0 to 19 ms, so that the changes of x fall at different points of a frame.
        co_await WaitForSeconds(0.001 * (value % 20));
        box->setX(value);
        co_await EndOfFrame();
        if (screen->swapped < value)
            *early << value;
    }
}

} // namespace

TEST(RealWindow, EndOfFrameNeverResumesBeforeTheSwapOfItsChange) {
    Sandbox sandbox;
    const SystemClock clock;
    Screen screen;
    Application application;
    const FrameDriver driver(application.stage);
    QQuickWindow& window = application.stage.Window();
    window.resize(360, 560);
    application.stage.AddScene("Box", QUrl("qrc:/Box.qml"), R"(import QtQuick
        Item { Rectangle { objectName: "Box"; width: 9; height: 9; color: "red"
                           RotationAnimation on rotation { to: 360; loops: Animation.Infinite } } })");
    application.stage.LoadScene("Box");
    application.stage.Step();
    QQuickItem* box = Find("Box");

    const auto synchronise = [&] { screen.synchronised = int(box->x()); };
    // Drawing takes longer than the longest wait of 19 ms, so a change often meets a frame still
    // being drawn.
    const auto drawSlowly = [] { QThread::msleep(25); };
    const auto swap = [&] { screen.swapped = screen.synchronised; };
    // Direct connections run on the emitting thread. The GUI thread is blocked while the scene
    // synchronises, so x can't change during the read.
    QObject::connect(&window, &QQuickWindow::afterSynchronizing, box, synchronise, Qt::DirectConnection);
    QObject::connect(&window, &QQuickWindow::beforeRendering, box, drawSlowly, Qt::DirectConnection);
    QObject::connect(&window, &QQuickWindow::afterRendering, box, swap, Qt::DirectConnection);

    QList<int> early;
    const RoutineHandle routine = Loop::Get().Start(box, ChangeAndWait(box, &screen, 40, &early));
    QTest::qWait(100);
    // The routine has set x to 1 and stays in its first EndOfFrame until the window is shown.
    EXPECT_EQ(box->x(), 1) << "a hidden window swaps nothing";
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !routine.IsRunning(); }, 120'000));
    EXPECT_THAT(early, testing::IsEmpty());
    window.hide();
}
