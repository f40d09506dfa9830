/*
 * Passes the state on to the spinner found at creation; without one, setting a state does nothing
 * and `State` stays `NORMAL`.
 */
#include "ui/progress/QVActionButton.h"

void QVActionButton::OnCreate() {
    buttonText = Child("Text");
    if (QQuickItem* child = TryChild("Spinner"))
        spinner = TryGetComponent<MicroOpProgressSpinner>(child);
    SetState(ProgressState::NORMAL);
}

void QVActionButton::SetState(ProgressState state) {
    if (spinner)
        spinner->SetState(state);
}
