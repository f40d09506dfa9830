#include "platform/device/DataFolderLock.h"

#include "platform/storage/Files.h"

#include "platform/base/Log.h"
#include "platform/device/Device.h"

#include <QFile>
#include <QSysInfo>
#include <cerrno>
#include <csignal>

namespace {

/// What a lock file says: its process id, program name, host name and, from Qt 5.10 on, the machine's id,
/// one a line. Nothing when the file holds no lock. QLockFile's own verdict cannot tell such a file from a
/// live lock.
struct LockInfo {
    qint64 pid = 0;
    QString host;
    QByteArray machineId;
};

std::optional<LockInfo> ReadLock(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = file.read(4096).split('\n');
    bool isNumber = false;
    const qint64 pid = lines.isEmpty() ? 0 : lines[0].toLongLong(&isNumber);
    if (lines.size() < 3 || pid <= 0 || !isNumber)
        return std::nullopt;
    return LockInfo{pid, QString::fromUtf8(lines[2]), lines.size() > 3 ? lines[3].trimmed() : QByteArray()};
}

/// Host names repeat (cloned systems, "localhost"); the machine's id does not.
bool IsFromAnotherMachine(const LockInfo& lock) {
    if (!lock.machineId.isEmpty())
        return lock.machineId != QSysInfo::machineUniqueId();
    return !lock.host.isEmpty() && lock.host != QSysInfo::machineHostName(); // the name that QLockFile writes
}

bool CanWrite(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Append);
}

bool IsRunning(qint64 pid) {
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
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
    auto lock = ReadLock(Path());
    if (!lock) {
        Log::Warning("{0} holds no lock that can be read: this run takes it over.", Path());
        // Refused while a live process holds the file, as one does between making it and writing it.
        file->removeStaleLockFile();
        if (TryLock())
            return;
        lock = ReadLock(Path());
        if (!lock) {
            // QLockFile removes a lock only through a handle it may write with.
            if (!CanWrite(Path()))
                LeftOver();
            return;
        }
    }
    if (IsFromAnotherMachine(*lock)) {
        holder = Holder::OtherMachine;
        holdingMachine = lock->host.isEmpty() ? QString::fromUtf8(lock->machineId) : lock->host;
    } else if (!IsRunning(lock->pid)) {
        LeftOver();
    }
}

void DataFolderLock::LeftOver() {
    // No run holds it, yet QLockFile cannot take it over: another account's, say.
    Log::Warning("{0} holds the folder for no run, and this run cannot remove it.", Path());
    holder = Holder::LeftOver;
}

QString DataFolderLock::Path() const {
    return Device::Get().DataFolder() + "/running.lock";
}

bool DataFolderLock::TryLock() {
    const bool held = !file->tryLock(0) && file->error() == QLockFile::LockFailedError;
    if (file->isLocked()) // Qt makes it readable by all
        QFile::setPermissions(Path(), Files::PRIVATE_FILE);
    holder = held ? Holder::RunHere : Holder::Nobody;
    return !held;
}
