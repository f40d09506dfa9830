/*
 * Helps with labels, dropdowns, text inputs and scroll views through their control wrappers. The
 * overloads for localized text all end at the element's `Label`, and the input restrictions all
 * end as character checks on the `TextInput`.
 */
#include "core/base/ComponentExtensions.h"

#include "platform/scene/Component.h"

#include <QRegularExpression>

namespace ComponentExtensions {

// The arguments go in before the key, so they are already in place when the key is set.
void SetLocalizedText(QQuickItem* element, const QString& key, const QStringList& arguments) {
    if (!arguments.isEmpty())
        SetLocalizedTextArgument(element, arguments);
    Label(element).SetKey(key);
}

void SetLocalizedText(const Component* component, const QString& key, const QStringList& arguments) {
    SetLocalizedText(component->Item(), key, arguments);
}

void SetLocalizedTextArgument(QQuickItem* element, const QStringList& arguments) {
    Label(element).SetArguments(arguments);
}

// The key is emptied first because setting the same key again would be no change.
void RefreshString(QQuickItem* element) {
    const Label label(element);
    const QString key = label.Key();
    label.SetKey({});
    label.SetKey(key);
}

// `value` gives an empty string for an index outside the list, -1 included.
QString SelectedText(const Dropdown& dropdown) {
    return dropdown.Options().value(dropdown.Value());
}

// Without a match the current selection stays.
void SelectText(const Dropdown& dropdown, const QString& text) {
    if (const qsizetype index = dropdown.Options().indexOf(text); index >= 0)
        dropdown.SetValue(int(index));
}

// The pattern lets both cases in and the second check lowers them: "Q" ends as "q", while "3" is
// refused.
void AllowOnlyLowerCaseAlphabeticCharacters(const TextInput& input) {
    RestrictInputToRegexpPattern(input, "^[a-zA-Z]$");
    input.AddCharacterCheck([](QChar letter) { return letter.toLower(); });
}

// The pattern sees one character at a time, so one that needs two or more never matches.
void RestrictInputToRegexpPattern(const TextInput& input, const QString& pattern) {
    input.AddCharacterCheck([allowed = QRegularExpression(pattern)](QChar typed) {
        return allowed.match(QString(typed)).hasMatch() ? std::optional(typed) : std::nullopt;
    });
}

// The layout is brought up to date first, or the child's position could be an old one.
void BringChildIntoView(const ScrollView& view, QQuickItem* child) {
    UpdateLayout(view);
    view.ScrollTo(TransformRectFromTo(child, view.Content()).topLeft());
}

QRectF TransformRectFromTo(const QQuickItem* from, const QQuickItem* to) {
    return from && to ? from->mapRectToItem(to, from->boundingRect()) : QRectF();
}

} // namespace ComponentExtensions
