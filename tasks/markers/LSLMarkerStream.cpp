/*
 * Opens an outlet and pushes markers to it, raising `OnData` after the push. Without an outlet, a
 * marker is dropped and no signal follows.
 */
#include "tasks/markers/LSLMarkerStream.h"

#include "platform/base/Clock.h"
#include "platform/base/Error.h"

void LSLMarkerStream::CreateStreamWithName(const QString& name) {
    try {
        lslOutlet.emplace(Lsl::StreamInfo(name, lslStreamType, lslChannelCount, /*irregular rate*/ 0, name));
        Write(-1, Clock::Get().Monotonic());
    } catch (const Error& error) {
        Log::Warning(error.what());
    }
}

void LSLMarkerStream::Write(int marker, std::chrono::nanoseconds at) {
    if (!lslOutlet)
        return;
    // Passes the event's age in seconds: one from 20 milliseconds ago goes out with 0.02.
    lslOutlet->Push(&marker, std::chrono::duration<double>(Clock::Get().Monotonic() - at).count());
    emit OnData(marker, at);
}
