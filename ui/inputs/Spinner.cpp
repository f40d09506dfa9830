/*
 * Turns the two buttons' clicks into steps of one and keeps the label in line with the clamped
 * value.
 */
#include "ui/inputs/Spinner.h"

void Spinner::OnCreate() {
    label->SetInteractable(false);
    connect(plus, &LongPress::onClick, this, &Spinner::IncrementValue);
    connect(minus, &LongPress::onClick, this, &Spinner::DecrementValue);
    SetValue(value);
}

void Spinner::SetValue(int wanted) {
    // In a range of 0 to 5, a wanted 6 gives 5. If the limits are crossed, `maxValue` wins.
    const int before = std::exchange(value, std::min(std::max(minValue, wanted), maxValue));
    label->SetText(ToText(value));
    if (value != before)
        emit ValueChanged();
}
