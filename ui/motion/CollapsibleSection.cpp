/*
 * A click on the header button fades the content in or out and changes the button's caption to
 * match. The direction is not stored: it is read from whether the content is active.
 */
#include "ui/motion/CollapsibleSection.h"

#include "core/base/ComponentExtensions.h"
#include "platform/loop/Tween.h"
#include "ui/motion/Anim.h"

namespace {

void FadeTo(QQuickItem* item, bool visible) {
    if (visible)
        ExtensionMethods::FadeIn(item);
    else
        Anim::FadeAway(item);
}

} // namespace

void CollapsibleSection::OnCreate() {
    AddStartListeners(Item());
    content = Child("Content");
    showHide = Child("Header/Show Hide");
    Button(showHide).OnClick({this, &CollapsibleSection::ToggleContentVisibility});
}

void CollapsibleSection::ToggleContentVisibility() {
    const bool show = !IsActive(content);
    FadeTo(content, show);
    ToggleShowHideButton(show ? "Hide" : "Show");
}

void CollapsibleSection::ToggleShowHideButton(const QString& buttonKey) {
    // Runs when the button has reached opacity 0, so the change of caption is not seen. Each half
    // takes `Anim::time / 2`, which makes the whole as long as one ordinary fade.
    const auto comeBack = [=, button = showHide] {
        ComponentExtensions::SetLocalizedText(button, buttonKey);
        Tween::Fade(button, 1, Anim::time / 2);
    };
    Tween::Fade(showHide, 0, Anim::time / 2, {.completion = comeBack});
}

void CollapsibleSection::SetShowHideButtonVisibilityTo(bool visible) {
    FadeTo(showHide, visible);
}
