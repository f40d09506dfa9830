#include "tasks/markers/LSLMarkerStream.h"

#include "platform/base/Error.h"

void LSLMarkerStream::CreateStreamWithName(const QString& name) {
    try {
        lslOutlet.emplace(Lsl::StreamInfo(name, lslStreamType, lslChannelCount, /*irregular rate*/ 0, name));
        Write(-1);
    } catch (const Error& error) {
        Log::Warning(error.what());
    }
}

void LSLMarkerStream::Write(int marker) {
    if (!lslOutlet)
        return;
    lslOutlet->Push(&marker);
    emit OnData(marker);
}
