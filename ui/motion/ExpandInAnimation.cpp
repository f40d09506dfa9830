/*
 * Runs two kinds of animation side by side: a fade on the block itself, and a tween per layout
 * that moves its `expansion` towards 0 or 1. `resizes` holds those tweens, and each new run stops
 * the old ones first.
 */
#include "ui/motion/ExpandInAnimation.h"

#include "core/base/ExtensionMethods.h"
#include "platform/loop/Tween.h"

void ExpandInAnimation::OnCreate() {
    layouts = TreeOf(Item());
    // An item without the property returns an invalid value and drops out.
    layouts.removeIf([](const QQuickItem* item) { return !item->property("expansion").isValid(); });
    ResetAnimation();
}

void ExpandInAnimation::ResetAnimation() {
    StopAnimation();
    for (QQuickItem* layout : layouts)
        layout->setProperty("expansion", 0);
    // `StopAnimation` leaves the fade running, and it would work against the opacity set next.
    ExtensionMethods::KillAnimation(Item());
    Item()->setOpacity(0);
    SetActive(Item(), false);
}

void ExpandInAnimation::StartAnimation() {
    // A collapse that is still under way would deactivate the block at its end.
    ExtensionMethods::FadeIn(Item(), {.seconds = animationTime, .killCurrentAnimation = true});
    ExpandTo(1);
}

void ExpandInAnimation::ReverseAnimation() {
    ExtensionMethods::FadeOut(
        Item(), {.seconds = animationTime, .deactivateOnCompletion = true, .killCurrentAnimation = true});
    ExpandTo(0);
}

void ExpandInAnimation::StopAnimation() {
    for (RoutineHandle& resize : std::exchange(resizes, {}))
        resize.Stop();
}

void ExpandInAnimation::ExpandTo(double expansion) {
    StopAnimation();
    for (QQuickItem* layout : layouts) {
        const auto apply = [layout](double value) { layout->setProperty("expansion", value); };
        // Starts from the present value, so a reversal at 0.4 shrinks from 0.4 to 0 without a
        // jump.
        resizes << Tween::Value(layout, layout->property("expansion").toDouble(), expansion, animationTime,
                                apply, {.ease = QEasingCurve::OutCubic});
    }
}
