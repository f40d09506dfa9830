/*
 * Builds the whole option list anew on each render: once at creation for a plain caption, and
 * through a subscription, held only while active, for a localized one.
 */
#include "ui/survey/widgets/RangeDropdown.h"

#include "platform/controls/Controls.h"
#include "platform/text/Localization.h"

void RangeDropdown::OnCreate() {
    if (localizedCaption.isEmpty())
        Render();
}

void RangeDropdown::OnActivated() {
    if (!localizedCaption.isEmpty())
        subscription =
            Localization::Get().Subscribe(localizedCaption, this, [this](auto text) { Render(text); });
}

void RangeDropdown::Render(const std::optional<QString>& localCaption) {
    QStringList options{localCaption.value_or(caption)};
    // A step below 1 is taken as 1, or the loop would not end. From 0 to 30 by 15 with a padding
    // of 2, the options are 00, 15 and 30.
    for (int number = start; number <= end; number += std::max(1, step))
        options << ToText(number).rightJustified(padding, '0');
    const Dropdown dropdown(Item());
    dropdown.SetOptions(options, dropdown.Value());
}
