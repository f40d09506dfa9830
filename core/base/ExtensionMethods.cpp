/*
 * Shows, hides and fades elements by their opacity. `FadeIn` and `FadeOut` choose the start value
 * and the end actions, and `DoFade` sets the start and hands the rest to the tween.
 */
#include "core/base/ExtensionMethods.h"

#include "platform/loop/Tween.h"
#include "platform/scene/Objects.h"

namespace ExtensionMethods {

void Show(QQuickItem* element) {
    SetActive(element, true);
    element->setOpacity(1);
}

void Hide(QQuickItem* element) {
    SetActive(element, true);
    element->setOpacity(0);
}

void DoFade(QQuickItem* element, double from, double to, double seconds, std::function<void()> completion) {
    SetActive(element, true);
    element->setOpacity(from);
    Tween::Fade(element, to, seconds, {.completion = std::move(completion)});
}

void FadeIn(QQuickItem* element, FadeOptions options) {
    SetActive(element, true);
    // Stopped before the opacity is read below, so the new fade starts from where the old one
    // halted.
    if (options.killCurrentAnimation)
        KillAnimation(element);
    DoFade(element, options.resetAtStart ? 0 : element->opacity(), 1, options.seconds, options.completion);
}

void FadeOut(QQuickItem* element, FadeOptions options) {
    SetActive(element, true);
    if (options.killCurrentAnimation)
        KillAnimation(element);
    // Deactivation comes first, so the completion already finds the element inactive.
    const auto finish = [element, options] {
        if (options.deactivateOnCompletion)
            SetActive(element, false);
        if (options.completion)
            options.completion();
    };
    // An element at opacity 0 without `resetAtStart` has nothing to fade, but its end actions
    // still run.
    const double from = options.resetAtStart ? 1 : element->opacity();
    if (from <= 0)
        finish();
    else
        DoFade(element, from, 0, options.seconds, finish);
}

void KillAnimation(QQuickItem* element) {
    Tween::Stop(element);
}

} // namespace ExtensionMethods
