#pragma once

#include "platform/controls/Controls.h"
#include "ui/toasts/Toast.h"

namespace ResearcherUI {

/// Fades in, or fades out and deactivates. The latest call wins.
void FadeTo(QQuickItem* item, bool shown);

/// Fades `first` or else `second` in, and takes the other away at once, so that the page does not jump twice.
void ShowOneOf(bool showFirst, QQuickItem* first, QQuickItem* second);

/// Clones the template of a `ChipFlow` into it, before the control that ends it.
QQuickItem* AddToFlow(QQuickItem* flow, const QString& name);

/// The text as a 32-bit whole number, if it is one.
std::optional<int> WholeNumber(const QString& text);

void ShowToast(Toast* toast, const QString& key, const QStringList& replacements = {}, double seconds = 2);

/// Lists `titles`, sorted, after the dropdown's prompt. A choice is reported and the prompt comes back.
void SetUpPicker(const Dropdown& picker, QStringList titles, Callback<const QString&> chosen);

/// The component of that type on the object at `path` below `parent`.
template <typename T>
T* ComponentAt(const Component* parent, const QString& path) {
    return GetComponent<T>(parent->Child(path));
}

} // namespace ResearcherUI
