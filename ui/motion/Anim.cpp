/*
 * Gives the screens one common slide and one common fade-out.
 */
#include "ui/motion/Anim.h"

#include "platform/loop/Tween.h"

void Anim::SlideIn(QQuickItem* item, QPointF offset) {
    Tween::SetOffset(item, offset);
    // The empty point is an offset of zero, the item's own place.
    Tween::Move(item, {}, time);
}

void Anim::FadeAway(QQuickItem* item, std::function<void()> completion) {
    ExtensionMethods::FadeOut(item, {.deactivateOnCompletion = true, .completion = std::move(completion)});
}
