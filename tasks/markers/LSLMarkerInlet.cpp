/*
 * Searches for a stream by one property, polling each frame until a result turns up, then hands
 * its samples to `Process` at the fixed steps.
 */
#include "tasks/markers/LSLMarkerInlet.h"

#include "platform/base/Error.h"

void LSLMarkerInlet::CreateInlet(const char* property, const QString& value) {
    // Ends a search still running, which could otherwise open an inlet for the earlier value.
    StopAllRoutines();
    inlet.reset();
    try {
        StartRoutine(Resolve({property, value}));
    } catch (const Error& error) {
        Log::Warning(error.what());
    }
}

Routine LSLMarkerInlet::Resolve(Lsl::Resolver resolver) {
    std::vector<Lsl::StreamInfo> results;
    while ((results = resolver.Results()).empty())
        co_await NextFrame();
    sample.resize(std::max(1, results.front().ChannelCount()));
    inlet.emplace(results.front());
}

void LSLMarkerInlet::OnFixedStep() {
    try {
        // A stamp of 0 means that no sample is waiting, so one step drains all that has arrived.
        for (double timestamp; inlet && (timestamp = inlet->Pull(sample)) != 0;)
            Process(sample.front(), timestamp);
    } catch (const Error& error) {
        Log::Warning(error.what());
        // Without this, a lasting error would be logged again at every step.
        SetStepping(false);
    }
}

void LSLMarkerInlet::CloseStream() {
    if (inlet)
        inlet->CloseStream();
}
