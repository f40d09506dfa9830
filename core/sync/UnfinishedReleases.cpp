// In the preferences rather than the "system" folder, whose file names are read as records' kinds and ids.
// Enciphered as the remembered login is.
#include "core/sync/UnfinishedReleases.h"

#include "core/util/CryptoExtensions.h"
#include "platform/storage/Preferences.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr auto KEY = "unfinished-releases";

/// Each participant's id, with the number of blocks that their release sent.
QJsonObject Stored() {
    const QString stored = Preferences::GetString(KEY);
    if (stored.isEmpty())
        return {};
    return QJsonDocument::fromJson(CryptoExtensions::Decrypt(stored).value_or("").toUtf8()).object();
}

void Store(const QJsonObject& releases) {
    if (releases.isEmpty())
        return Preferences::Remove(KEY);
    const QString text = QString::fromUtf8(QJsonDocument(releases).toJson(QJsonDocument::Compact));
    Preferences::SetString(KEY, CryptoExtensions::Encrypt(text).value_or(QString()));
}

std::optional<QString> KeyOf(const QJsonObject& releases, const QString& pid) {
    for (const QString& key : releases.keys()) {
        if (key.compare(pid, Qt::CaseInsensitive) == 0)
            return key;
    }
    return std::nullopt;
}

} // namespace

QStringList UnfinishedReleases::All() {
    QStringList pids = Stored().keys();
    pids.removeAll(QString());
    return pids;
}

std::optional<int> UnfinishedReleases::BlocksSent(const QString& pid) {
    const QJsonObject releases = Stored();
    const auto key = KeyOf(releases, pid);
    if (!key || !releases[*key].isDouble())
        return std::nullopt;
    return releases[*key].toInt();
}

void UnfinishedReleases::Add(const QString& pid, int blocksSent) {
    QJsonObject releases = Stored();
    releases.remove(KeyOf(releases, pid).value_or(pid));
    releases[pid] = blocksSent;
    Store(releases);
}

void UnfinishedReleases::Remove(const QString& pid) {
    QJsonObject releases = Stored();
    if (const auto key = KeyOf(releases, pid)) {
        releases.remove(*key);
        Store(releases);
    }
}
