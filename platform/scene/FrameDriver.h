#pragma once

#include "platform/scene/Stage.h"

#include <QTimer>

/// Runs a stage in real time: steps it at the screen's rate, and reports the swaps of its window.
/// Steps come from a timer, not from swaps: a hidden window or a screen at rest swaps nothing.
class FrameDriver : public QObject {
public:
    explicit FrameDriver(Stage& stage);
    ~FrameDriver() override;

private:
    void Tick();

    Stage& stage;
    QTimer timer;
    double nextTick = 0;
    quint64 syncedTicket = 0; ///< the render thread's
};
