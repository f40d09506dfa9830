#pragma once

#include <QtGlobal>
#include <chrono>

/// Maps the times that the window system gives its input events (milliseconds from a zero of its own) to
/// the monotonic clock. An event is handled after it was made, so the smallest gap seen between the two
/// clocks is the event clock's offset plus the least delivery time, which is what a stall never shrinks.
class EventClock {
public:
    using Time = std::chrono::nanoseconds;

    /// Beyond this, an event is taken to come from a clock that stopped or jumped, not from a stall.
    static constexpr Time TRUSTED_DELAY = std::chrono::seconds(1);

    /// When the event with the time `eventMilliseconds` was made, on the clock that read `handledAt` as it
    /// was handled. An event without a time (0) counts as made when handled, and so do the first and one
    /// that would have waited longer than `TRUSTED_DELAY`; those two set the offset afresh.
    Time Stamp(quint64 eventMilliseconds, Time handledAt);

private:
    bool known = false;
    Time offset{};
};
