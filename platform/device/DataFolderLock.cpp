#include "platform/device/DataFolderLock.h"

#include "platform/device/Device.h"

DataFolderLock::DataFolderLock() {
    const Device& device = Device::Get();
    if (!device.IsDesktop())
        return;
    file.emplace(device.DataFolder() + "/running.lock");
    // A run lasts for hours: only a process that has gone makes a lock stale, never its age.
    file->setStaleLockTime(0);
    heldElsewhere = !file->tryLock(0) && file->error() == QLockFile::LockFailedError;
}
