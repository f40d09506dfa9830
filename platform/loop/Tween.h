#pragma once

#include "platform/loop/Loop.h"

#include <QEasingCurve>
#include <QQuickItem>

/// Changes over time, on the loop's clock. A tween belongs to its item and ends with it. Tweens of one item
/// overlap, the later one showing, and each runs its completion unless it is stopped.
namespace Tween {

struct Options {
    QEasingCurve::Type ease = QEasingCurve::OutQuad;
    std::function<void()> completion;
};

/// Calls `apply` at every step with a value on its way from `from` to `to`.
RoutineHandle Value(QQuickItem* item, double from, double to, double seconds,
                    std::function<void(double)> apply, Options options = {});
RoutineHandle Fade(QQuickItem* item, double opacity, double seconds, Options options = {});
/// To an offset from where the layout put the item; y grows downwards.
RoutineHandle Move(QQuickItem* item, QPointF offset, double seconds, Options options = {});
/// To a factor for each axis, about the item's centre.
RoutineHandle Scale(QQuickItem* item, QPointF factors, double seconds, Options options = {});
/// To an implicit size, which is what layouts follow.
RoutineHandle Resize(QQuickItem* item, QSizeF size, double seconds, Options options = {});

struct Punch {
    QPointF by;
    int vibrato = 10;      ///< swings per second
    double elasticity = 1; ///< how far it swings back past its rest, 0 to 1
};

/// Swings out and back, ever less, and ends at rest.
RoutineHandle PunchPosition(QQuickItem* item, Punch punch, double seconds,
                            std::function<void()> completion = {});
RoutineHandle PunchScale(QQuickItem* item, Punch punch, double seconds,
                         std::function<void()> completion = {});

/// Leaves the item as it is now; no completion runs.
void Stop(QQuickItem* item);

QPointF Offset(QQuickItem* item);
void SetOffset(QQuickItem* item, QPointF offset);
QPointF ScaleOf(QQuickItem* item);
void SetScale(QQuickItem* item, QPointF factors);

} // namespace Tween
