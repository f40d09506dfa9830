/*
 * Small readers and writers for the JSON shapes that the services share.
 */
#include "tools/devbackend/Documents.h"

#include "platform/base/Clock.h"

#include <QRegularExpression>

namespace DevBackend {

QString Text(const Json& document, const char* key) {
    return document.at(key).get<QString>();
}

bool Matches(const QString& text, const QString& pattern) {
    // Anchoring makes the pattern cover the whole text: "a" does not match "ab".
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

Json SetOf(QStringList values) {
    values.removeDuplicates();
    return {{"wrapperName", "Set"}, {"values", values}, {"type", "String"}};
}

QStringList ValuesOf(const Json& set) {
    QStringList values;
    for (const Json& value : set.at("values"))
        values << value.get<QString>();
    return values;
}

void Stamp(Json& document) {
    const QString now = Clock::Get().Wall().toUTC().toString(Qt::ISODate);
    // The version is a number kept as text: "4" becomes "5", while a missing or unreadable one
    // counts as 0 and becomes "1".
    document["version"] = QString::number(document.value("version", QString()).toInt() + 1);
    // emplace leaves an existing value alone, so the creation time survives later stamps.
    document.emplace("createdAt", now);
    document["updatedAt"] = now;
}

} // namespace DevBackend
