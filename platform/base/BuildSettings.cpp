/*
 * Loads the settings once from a resource built into the program and serves them as text by name.
 */
#include "platform/base/BuildSettings.h"

#include "platform/base/Error.h"
#include "platform/base/Format.h"

#include <QFile>
#include <QJsonDocument>

BuildSettings::BuildSettings() {
    QFile file(":/settings.json");
    if (!file.open(QIODevice::ReadOnly))
        throw Error("The program was built without settings.");
    // Content that is not a JSON object gives an empty map, so the failure comes later, in Text.
    const QVariantMap settings = QJsonDocument::fromJson(file.readAll()).toVariant().toMap();
    // A JSON true becomes the text "true", which Flag compares with.
    for (const auto& [name, value] : settings.asKeyValueRange())
        values[name] = value.toString();
}

QString BuildSettings::Text(const QString& name) const {
    if (!values.contains(name))
        throw Error(Format("The build setting \"{0}\" is missing.", name));
    return values[name];
}
