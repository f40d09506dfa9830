#include "tasks/markers/IMarkerInlet.h"

#include "core/util/MathUtils.h"
#include "platform/base/Clock.h"

void IMarkerInlet::Process(int marker, double timestamp) {
    const double previous = std::exchange(prevTimeStamp, timestamp).value_or(timestamp);
    emit OnData({marker, MathUtils::ToMilliSeconds(timestamp - previous), timestamp, Clock::Get().Wall()});
}
