#include "platform/storage/Preferences.h"

#include "platform/base/Log.h"
#include "platform/device/Device.h"

#include <QSettings>

namespace {

QSettings Store() {
    return QSettings(Device::Get().DataFolder() + "/preferences.ini", QSettings::IniFormat);
}

void Change(const QString& key, auto&& change) {
    QSettings store = Store();
    change(store);
    store.sync();
    if (store.status() != QSettings::NoError)
        Log::Warning("The preference \"{0}\" could not be saved.", key);
}

} // namespace

bool Preferences::Has(const QString& key) {
    return Store().contains(key);
}

QString Preferences::GetString(const QString& key, const QString& fallback) {
    return Store().value(key, fallback).toString();
}

int Preferences::GetInt(const QString& key, int fallback) {
    return Store().value(key, fallback).toInt();
}

void Preferences::SetString(const QString& key, const QString& value) {
    Change(key, [&](QSettings& store) { store.setValue(key, value); });
}

void Preferences::SetInt(const QString& key, int value) {
    SetString(key, QString::number(value));
}

void Preferences::Remove(const QString& key) {
    Change(key, [&](QSettings& store) { store.remove(key); });
}
