#pragma once

#include <QString>

/// Small values kept across runs, in the device's data folder. Every change is written at once.
namespace Preferences {

bool Has(const QString& key);
QString GetString(const QString& key, const QString& fallback = {});
int GetInt(const QString& key, int fallback = 0);
void SetString(const QString& key, const QString& value);
void SetInt(const QString& key, int value);
void Remove(const QString& key);
bool HasStartingWith(const QString& prefix);
void RemoveStartingWith(const QString& prefix);

} // namespace Preferences
