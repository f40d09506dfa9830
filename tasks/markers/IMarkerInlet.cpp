/*
 * Stores each stamp while reading the one before. Without one, the marker is measured against
 * itself, which gives 0.
 */
#include "tasks/markers/IMarkerInlet.h"

#include "core/util/MathUtils.h"
#include "platform/base/Clock.h"

void IMarkerInlet::Process(int marker, double timeStamp) {
    const double previous = std::exchange(prevTimeStamp, timeStamp).value_or(timeStamp);
    emit OnData({marker, MathUtils::ToMilliSeconds(timeStamp - previous), timeStamp, Clock::Get().Wall()});
}
