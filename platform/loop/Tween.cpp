/*
 * Builds animations from routines on the loop. The tweens all go through Value, which starts Run
 * with the item as its owner; Run applies an eased value at each step and then the exact target.
 * Moves, scalings and punches write to the item's Pose, while fades and resizings set properties
 * of the item itself. Changes with two components run from 0 to 1 and do their own interpolation
 * from a start captured at the call.
 */
#include "platform/loop/Tween.h"

#include "platform/loop/Pose.h"

#include <cmath>
#include <numbers>

namespace Tween {
namespace {

Routine Run(double from, double to, double seconds, std::function<void(double)> apply, Options options) {
    const QEasingCurve curve(options.ease);
    const double start = Loop::Time();
    co_await NextFrame();
    // With zero seconds the loop is skipped, so nothing is divided by zero and the target is
    // applied one step after the start.
    while (!Loop::HasReached(start + seconds)) {
        apply(std::lerp(from, to, curve.valueForProgress((Loop::Time() - start) / seconds)));
        co_await NextFrame();
    }
    apply(to);
    if (options.completion)
        options.completion();
}

void SetPose(QQuickItem* item, QPointF Pose::* part, QPointF value) {
    Pose& pose = Pose::Of(item);
    pose.*part = value;
    pose.update();
}

RoutineHandle ChangePose(QQuickItem* item, QPointF Pose::* part, QPointF to, double seconds,
                         Options options) {
    const auto apply = [=, from = Pose::Of(item).*part](double t) {
        SetPose(item, part, from * (1 - t) + to * t);
    };
    return Value(item, 0, 1, seconds, apply, std::move(options));
}

RoutineHandle Swing(QQuickItem* item, QPointF Pose::* part, Punch punch, double seconds,
                    std::function<void()> completion) {
    // Counts half waves, each a swing to one side: a vibrato of 10 over 0.5 s gives 5. The minimum
    // of 2 gives short punches one swing out and one back.
    const double swings = std::max(2.0, std::floor(punch.vibrato * seconds));
    const auto apply = [=](double t) {
        const double wave = std::sin(t * swings * std::numbers::pi) * (1 - t);
        // Elasticity shrinks only the swings to the far side: with 0.5, a wave of -0.4 moves the
        // item by -0.2 of the punch, and with 0 it stays at rest for that half.
        SetPose(item, part, punch.by * (wave < 0 ? wave * punch.elasticity : wave));
    };
    return Value(item, 0, 1, seconds, apply, {QEasingCurve::Linear, std::move(completion)});
}

} // namespace

RoutineHandle Value(QQuickItem* item, double from, double to, double seconds,
                    std::function<void(double)> apply, Options options) {
    return Loop::Get().Start(item, Run(from, to, seconds, std::move(apply), std::move(options)));
}

RoutineHandle Fade(QQuickItem* item, double opacity, double seconds, Options options) {
    const auto apply = [item](double value) { item->setOpacity(value); };
    return Value(item, item->opacity(), opacity, seconds, apply, std::move(options));
}

RoutineHandle Move(QQuickItem* item, QPointF offset, double seconds, Options options) {
    return ChangePose(item, &Pose::offset, offset, seconds, std::move(options));
}

RoutineHandle Scale(QQuickItem* item, QPointF factors, double seconds, Options options) {
    return ChangePose(item, &Pose::scale, factors, seconds, std::move(options));
}

RoutineHandle Resize(QQuickItem* item, QSizeF size, double seconds, Options options) {
    const auto apply = [=, from = QSizeF(item->implicitWidth(), item->implicitHeight())](double t) {
        item->setImplicitWidth(std::lerp(from.width(), size.width(), t));
        item->setImplicitHeight(std::lerp(from.height(), size.height(), t));
    };
    return Value(item, 0, 1, seconds, apply, std::move(options));
}

RoutineHandle PunchPosition(QQuickItem* item, Punch punch, double seconds, std::function<void()> completion) {
    // A punch has its own part of the pose, which is added when drawing, so it can overlap a Move
    // without either overwriting the other.
    return Swing(item, &Pose::offsetPunch, punch, seconds, std::move(completion));
}

RoutineHandle PunchScale(QQuickItem* item, Punch punch, double seconds, std::function<void()> completion) {
    return Swing(item, &Pose::scalePunch, punch, seconds, std::move(completion));
}

void Stop(QQuickItem* item) {
    // This ends every job that the item owns, so a routine started with the item as its owner
    // stops too, even if it is no tween.
    Loop::Get().StopAll({item});
}

QPointF Offset(QQuickItem* item) {
    return Pose::Of(item).offset;
}

void SetOffset(QQuickItem* item, QPointF offset) {
    SetPose(item, &Pose::offset, offset);
}

QPointF ScaleOf(QQuickItem* item) {
    return Pose::Of(item).scale;
}

void SetScale(QQuickItem* item, QPointF factors) {
    SetPose(item, &Pose::scale, factors);
}

} // namespace Tween
