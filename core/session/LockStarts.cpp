// In the preferences, as the remembered login is.
#include "core/session/LockStarts.h"

#include "core/util/CryptoExtensions.h"
#include "platform/storage/Preferences.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr auto KEY = "lock-starts";
/// Where an earlier version kept each start in clear, under the participant's id.
constexpr auto OLD_KEYS = "lock-begun/";

/// By participant id in lower case: the stamp of the logout, and when its lock began.
QJsonObject Stored() {
    const QString stored = Preferences::GetString(KEY);
    if (stored.isEmpty())
        return {};
    return QJsonDocument::fromJson(CryptoExtensions::Decrypt(stored).value_or("").toUtf8()).object();
}

void Store(const QJsonObject& starts) {
    Preferences::RemoveStartingWith(OLD_KEYS);
    if (starts.isEmpty())
        return Preferences::Remove(KEY);
    const QString text = QString::fromUtf8(QJsonDocument(starts).toJson(QJsonDocument::Compact));
    Preferences::SetString(KEY, CryptoExtensions::Encrypt(text).value_or(QString()));
}

} // namespace

QString LockStarts::BegunAt(const QString& pid, const QString& stamp) {
    const QJsonArray kept = Stored().value(pid.toLower()).toArray();
    return kept.size() == 2 && kept[0].toString() == stamp ? kept[1].toString() : QString();
}

void LockStarts::Keep(const QString& pid, const QString& stamp, const QString& begun) {
    QJsonObject starts = Stored();
    starts.insert(pid.toLower(), QJsonArray{stamp, begun});
    Store(starts);
}

void LockStarts::Forget(const QString& pid) {
    QJsonObject starts = Stored();
    if (starts.contains(pid.toLower()) || Preferences::HasStartingWith(OLD_KEYS)) {
        starts.remove(pid.toLower());
        Store(starts);
    }
}

void LockStarts::ForgetOnceSent(const QString& pid, const QString& sentStamp) {
    const QJsonArray kept = Stored().value(pid.toLower()).toArray();
    if (kept.size() == 2 && kept[1].toString() == sentStamp)
        Forget(pid);
}
