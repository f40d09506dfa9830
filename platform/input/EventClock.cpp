/*
 * Adds a learned offset to event times: with 500 ms learned, a gap of 530 ms dates the event 30 ms
 * before its handling.
 */
#include "platform/input/EventClock.h"

EventClock::Time EventClock::Stamp(quint64 eventMilliseconds, Time handledAt) {
    if (eventMilliseconds == 0)
        return handledAt;
    const Time eventTime = std::chrono::milliseconds(eventMilliseconds);
    const Time gap = handledAt - eventTime;
    if (!known || gap < offset || gap - offset > TRUSTED_DELAY)
        offset = gap;
    known = true;
    return eventTime + offset;
}
