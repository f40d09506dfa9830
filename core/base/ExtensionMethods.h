#pragma once

#include <QQuickItem>
#include <functional>

/// Showing and hiding by opacity. Each of these activates the element first.
///
/// Opacity has no bearing on input: an element that must take none while it is transparent has to be
/// deactivated or disabled.
namespace ExtensionMethods {

inline constexpr double FADE_SECONDS = 0.3;

struct FadeOptions {
    bool resetAtStart = false; ///< start from the far end, not from the current opacity
    double seconds = FADE_SECONDS;
    bool deactivateOnCompletion = false; ///< `FadeOut` only
    bool killCurrentAnimation = false;
    std::function<void()> completion;
};

void Show(QQuickItem* element);
/// Leaves it active.
void Hide(QQuickItem* element);
void DoFade(QQuickItem* element, double from, double to, double seconds,
            std::function<void()> completion = {});
void FadeIn(QQuickItem* element, FadeOptions options = {});
/// Finishes at once when the element is transparent already and is not reset.
void FadeOut(QQuickItem* element, FadeOptions options = {});
/// Stops every tween of the element. A stopped fade runs none of its end actions.
void KillAnimation(QQuickItem* element);

} // namespace ExtensionMethods
