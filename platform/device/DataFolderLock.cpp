#include "platform/device/DataFolderLock.h"

#include "platform/base/Log.h"
#include "platform/device/Device.h"

#include <QFile>
#include <QSysInfo>

namespace {

/// The host named in a lock file: its process id, program name and host name, one a line. Nothing when the
/// file holds no lock. QLockFile's own verdict cannot tell such a file from a live lock.
std::optional<QString> HostOfLock(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = file.read(4096).split('\n');
    bool isNumber = false;
    if (lines.size() < 3 || lines[0].toLongLong(&isNumber) <= 0 || !isNumber)
        return std::nullopt;
    return QString::fromUtf8(lines[2]);
}

} // namespace

DataFolderLock::DataFolderLock() {
    if (!Device::Get().IsDesktop())
        return;
    file.emplace(Path());
    // A run lasts for hours: only a process that has gone makes a lock stale, never its age.
    file->setStaleLockTime(0);
    if (TryLock())
        return;
    const auto host = HostOfLock(Path());
    if (!host) {
        Log::Warning("{0} holds no lock that can be read: this run takes it over.", Path());
        // Refused while a live process holds the file, as one does between making it and writing it.
        file->removeStaleLockFile();
        TryLock();
    } else if (!host->isEmpty() && *host != QSysInfo::machineHostName()) { // the name that QLockFile writes
        holdingMachine = *host;
    }
}

QString DataFolderLock::Path() const {
    return Device::Get().DataFolder() + "/running.lock";
}

bool DataFolderLock::TryLock() {
    heldElsewhere = !file->tryLock(0) && file->error() == QLockFile::LockFailedError;
    return !heldElsewhere;
}
