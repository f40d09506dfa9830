// In the preferences rather than the "system" folder, whose file names are read as records' kinds and ids.
// Enciphered as the remembered login is.
#include "core/sync/UnfinishedReleases.h"

#include "core/util/CryptoExtensions.h"
#include "platform/storage/Preferences.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

constexpr auto KEY = "unfinished-releases";

void Store(const QStringList& pids) {
    if (pids.isEmpty())
        return Preferences::Remove(KEY);
    const QString text = QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(pids)).toJson());
    Preferences::SetString(KEY, CryptoExtensions::Encrypt(text).value_or(QString()));
}

} // namespace

QStringList UnfinishedReleases::All() {
    const QString stored = Preferences::GetString(KEY);
    if (stored.isEmpty())
        return {};
    QStringList pids;
    for (const QJsonValue& pid :
         QJsonDocument::fromJson(CryptoExtensions::Decrypt(stored).value_or("").toUtf8()).array())
        if (!pid.toString().isEmpty())
            pids << pid.toString();
    return pids;
}

void UnfinishedReleases::Add(const QString& pid) {
    QStringList pids = All();
    if (!pids.contains(pid, Qt::CaseInsensitive))
        Store(pids << pid);
}

void UnfinishedReleases::Remove(const QString& pid) {
    QStringList pids = All();
    if (pids.removeIf([&](const QString& each) { return each.compare(pid, Qt::CaseInsensitive) == 0; }))
        Store(pids);
}
