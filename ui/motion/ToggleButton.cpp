/*
 * A click flips the value, which updates the picture and tells the listeners.
 */
#include "ui/motion/ToggleButton.h"

void ToggleButton::OnStart() {
    QVBehaviour::OnStart();
    OnClick({this, &ToggleButton::Toggle});
    Render();
}

void ToggleButton::SetValue(bool on) {
    value = on;
    Render();
    emit OnValueChange(this, value);
}

void ToggleButton::Render() {
    // An item without `source` keeps its look, but `Redrawn` still tells bindings on `value`.
    if (const Picture image(Item()); image.Has("source"))
        image.SetSprite(value ? OnSprite : OffSprite);
    emit Redrawn();
}
