#include "platform/scene/FrameDriver.h"

#include "platform/base/Clock.h"

#include <QGuiApplication>
#include <QScreen>

FrameDriver::FrameDriver(Stage& stage) : stage(stage) {
    QQuickWindow* window = &stage.Window();
    Loop* loop = &Loop::Get();
    connect(loop, &Loop::FrameWanted, window, &QQuickWindow::update);

    // A swap may belong to a frame that was synchronised before the wait began, so each swap reports the
    // ticket of its own synchronisation. The main thread is blocked during that, which makes the read safe.
    // The swap's time is read here, on the render thread: the queued call can wait behind a stall.
    const auto synchronise = [this, loop] { syncedTicket = loop->FrameTicket(); };
    const auto present = [this, loop] {
        const auto resume = [loop, ticket = syncedTicket, swappedAt = Clock::Get().Monotonic()] {
            loop->FramePresented(ticket, swappedAt);
        };
        QMetaObject::invokeMethod(this, resume, Qt::QueuedConnection);
    };
    connect(window, &QQuickWindow::beforeSynchronizing, this, synchronise, Qt::DirectConnection);
    connect(window, &QQuickWindow::frameSwapped, this, present, Qt::DirectConnection);

    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [&stage](Qt::ApplicationState state) { stage.SetAppPaused(state != Qt::ApplicationActive); });

    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &FrameDriver::Tick);
    timer.start(0);
}

FrameDriver::~FrameDriver() {
    stage.Window().hide(); // waits for the render thread, which calls into this object
}

void FrameDriver::Tick() {
    const double period = 1 / std::max(stage.Window().screen()->refreshRate(), 30.0);
    stage.SetSlack(period / 4);
    stage.Step();

    // Ticks keep their phase, so that timer rounding and late steps do not add up.
    const double now = Clock::Get().MonotonicSeconds();
    nextTick += period * std::max(1.0, std::ceil((now - nextTick) / period));
    timer.start(qRound((nextTick - now) * 1000));
}
