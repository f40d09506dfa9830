#include "tasks/markers/Loopback.h"

#include "platform/base/Clock.h"

using namespace std::chrono;

void LoopbackMarkerInlet::SetStream(IMarkerStream* stream) {
    connect(stream, &IMarkerStream::OnData, this, &LoopbackMarkerInlet::Stamp);
}

void LoopbackMarkerInlet::BeginBlock() {
    IMarkerInlet::BeginBlock();
    ReadWallClock();
}

// Stamps count local time from the start of 1970 (UTC) as the local clock showed it then.
void LoopbackMarkerInlet::ReadWallClock() {
    const QDateTime now = Clock::Get().Wall();
    const seconds zoneShift(now.offsetFromUtc() - QDateTime::fromSecsSinceEpoch(0).offsetFromUtc());
    wallMinusMonotonic = milliseconds(now.toMSecsSinceEpoch()) + zoneShift - Clock::Get().Monotonic();
}

void LoopbackMarkerInlet::Stamp(int marker, nanoseconds at) {
    // Rounded to what the raw log can hold, so that a summary can be rebuilt from that log exactly.
    using LogResolution = duration<qint64, std::ratio<1, 100'000>>;
    const auto stamp = round<LogResolution>(wallMinusMonotonic + at);
    Process(marker, duration<double>(stamp).count());
}
