#include "core/sync/EegResource.h"

#include "core/util/LSLHelper.h"
#include "core/util/Persistence.h"
#include "platform/base/Format.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"

QString EegResource::Path() {
    return Device::Get().DesktopFolder() + "/EEG.cfg";
}

void EegResource::WriteEegFileFor(const QString& pid) {
    const QString recording = Persistence::FilePath(Persistence::USER_DIR, LSLHelper::RecordingFileName(pid));
    Files::Replace(
        Path(), Format("[General]\nStorageLocation={0}\nRequiredStreams=@Invalid()\n", recording).toUtf8());
}
