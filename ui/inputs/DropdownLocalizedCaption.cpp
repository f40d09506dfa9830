/*
 * Renders a dropdown's caption on each text that its localization subscription delivers.
 */
#include "ui/inputs/DropdownLocalizedCaption.h"

#include "platform/text/Localization.h"

void DropdownLocalizedCaption::OnActivated() {
    subscription =
        Localization::Get().Subscribe(caption, this, [this](const QString& text) { Render(text); });
}

void DropdownLocalizedCaption::Render(const QString& text) {
    const Dropdown list(dropdown ? dropdown : Item());
    QStringList options = list.Options();
    // Replaces the old caption instead of stacking a second one: with "Choose" shown, [Choose, A,
    // B] becomes [Wähle, A, B]. A list that already begins with the new text is not given it
    // twice.
    if (!options.isEmpty() && (options.first() == text || options.first() == shown))
        options.removeFirst();
    options.prepend(text);
    shown = text;
    list.SetOptions(options, list.Value());
}
