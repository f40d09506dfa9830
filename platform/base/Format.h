#pragma once

#include <QStringList>
#include <concepts>

/// `pattern` with each "{n}" replaced by argument n. Arguments are never searched for placeholders.
QString FillPlaceholders(const QString& pattern, const QStringList& arguments);

// Text forms that are the same on every device, whatever its locale.
inline QString ToText(const QString& value) {
    return value;
}
inline QString ToText(const char* value) {
    return QString::fromUtf8(value);
}
inline QString ToText(std::same_as<bool> auto value) {
    return value ? "True" : "False";
}
template <std::integral T>
    requires(!std::same_as<T, bool>)
QString ToText(T value) {
    return QString::number(value);
}
/// The shortest decimal form that reads back as the same value, with a point and no exponent.
QString ToText(double value);
QString ToText(float value);

template <typename... Args>
QString Format(const QString& pattern, const Args&... arguments) {
    return FillPlaceholders(pattern, {ToText(arguments)...});
}
