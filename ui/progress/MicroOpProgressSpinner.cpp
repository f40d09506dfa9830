#include "ui/progress/MicroOpProgressSpinner.h"

#include "ui/motion/Anim.h"

using enum ProgressState;

namespace {

constexpr double RESULT_SECONDS = 3;

bool IsIdle(ProgressState state) {
    return state == NORMAL || state == SELECTED;
}

} // namespace

void MicroOpProgressSpinner::OnCreate() {
    elements = {Child("Normal"), Child("Selected"), Child("Spinner"), Child("FailureResult"),
                Child("SuccessResult")};
    std::ranges::for_each(elements, ExtensionMethods::Hide);
    ExtensionMethods::Show(ElementOf(NORMAL));
    SetActive(ElementOf(WAITING), false);
}

void MicroOpProgressSpinner::SetState(ProgressState value) {
    if (value == state || !ElementOf(value) || !IsActiveInScene(Item()))
        return;
    QQuickItem* going = ElementOf(state);
    QQuickItem* coming = ElementOf(value);
    ExtensionMethods::KillAnimation(going);
    ExtensionMethods::KillAnimation(coming);
    if (IsIdle(state) && IsIdle(value)) {
        ExtensionMethods::Hide(going);
        ExtensionMethods::Show(coming);
    } else {
        Anim::FadeAway(going);
        ExtensionMethods::FadeIn(coming);
    }
    state = value;
    emit OnStateChange(this);
    if (value == FAILED || value == SUCCEEDED)
        Invoke(RESULT_SECONDS, [this] { RevertToNormal(); });
}
