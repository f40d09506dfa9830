// Not QSettings: on a full disk it puts half a file in place of the whole one, and a lock file left by a
// killed run can stall the next for half a minute.
#include "platform/storage/Preferences.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// By path, the values that could not be written. They hold for this run, and go with the next change.
QHash<QString, QJsonObject> unsaved;

QString Path() {
    return Device::Get().DataFolder() + "/preferences.json";
}

/// None when the file is missing or damaged.
QJsonObject Values() {
    if (unsaved.contains(Path()))
        return unsaved[Path()];
    QFile file(Path());
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

void Save(const QString& key, const QJsonObject& values) {
    try {
        Files::Replace(Path(), QJsonDocument(values).toJson());
        unsaved.remove(Path());
    } catch (const Error& error) {
        Log::Warning("The preference \"{0}\" could not be saved: {1}", key, error.what());
        unsaved[Path()] = values;
    }
}

/// An undefined value removes the key.
void Change(const QString& key, const QJsonValue& value) {
    QJsonObject values = Values();
    if (values.value(key) == value && !unsaved.contains(Path()))
        return;
    values.insert(key, value);
    Save(key, values);
}

} // namespace

bool Preferences::Has(const QString& key) {
    return Values().contains(key);
}

QString Preferences::GetString(const QString& key, const QString& fallback) {
    return Values().value(key).toString(fallback);
}

int Preferences::GetInt(const QString& key, int fallback) {
    return GetString(key, QString::number(fallback)).toInt();
}

void Preferences::SetString(const QString& key, const QString& value) {
    Change(key, value);
}

void Preferences::SetInt(const QString& key, int value) {
    SetString(key, QString::number(value));
}

void Preferences::Remove(const QString& key) {
    Change(key, QJsonValue::Undefined);
}

bool Preferences::HasStartingWith(const QString& prefix) {
    const QStringList keys = Values().keys();
    return std::ranges::any_of(keys, [&](const QString& key) { return key.startsWith(prefix); });
}

void Preferences::RemoveStartingWith(const QString& prefix) {
    QJsonObject values = Values();
    const QStringList keys = values.keys();
    for (const QString& key : keys) {
        if (key.startsWith(prefix))
            values.remove(key);
    }
    if (values.size() != keys.size())
        Save(prefix, values);
}
