/*
 * Keeps at most one button chosen, moving the "chosen" flag from the old button to the new one
 * before it signals the new key.
 */
#include "ui/survey/widgets/TabButtonGroup.h"

#include "platform/controls/Controls.h"

void TabButtonGroup::OnCreate() {
    Validator::OnCreate();
    for (const LocalizationKey* tag : GetComponentsInTree<LocalizationKey>(Item())) {
        const Button button(tag->Item());
        button.Set("invertsText", invertTextColor);
        button.OnClick({this, [this, tag] { DidTap(tag); }});
    }
}

void TabButtonGroup::DidTap(const LocalizationKey* button) {
    RemoveErrorMarker();
    // A second tap on the chosen button neither clears it nor signals again.
    if (button == selected)
        return;
    if (selected)
        Handle(Selected()).Set("chosen", false);
    selected = button;
    Handle(Selected()).Set("chosen", true);
    emit onValueChanged(Value());
}
