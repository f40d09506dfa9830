#pragma once

#include "platform/controls/Controls.h"

class Component;

namespace ComponentExtensions {

/// Arguments set earlier stay when none are given.
void SetLocalizedText(QQuickItem* element, const QString& key, const QStringList& arguments = {});
void SetLocalizedText(const Component* component, const QString& key, const QStringList& arguments = {});
void SetLocalizedTextArgument(QQuickItem* element, const QStringList& arguments);
void RefreshString(QQuickItem* element);

/// Empty when the selected index is past the options.
QString SelectedText(const Dropdown& dropdown);
/// Selects the first option with exactly that text, if any.
void SelectText(const Dropdown& dropdown, const QString& text);

void AllowOnlyLowerCaseAlphabeticCharacters(const TextInput& input);
/// Takes a typed character only when `pattern` matches it.
void RestrictInputToRegexpPattern(const TextInput& input, const QString& pattern);

/// Scrolls `child` to the viewport's top left, as far as the content reaches.
void BringChildIntoView(const ScrollView& view, QQuickItem* child);
/// The rectangle of `from` in the coordinates of `to`; empty when either is missing.
QRectF TransformRectFromTo(const QQuickItem* from, const QQuickItem* to);

} // namespace ComponentExtensions
