#pragma once

#include "core/util/MathUtils.h"

#include <chrono>
#include <optional>

/// When a press answers the running trial. A press is judged by when it was made, which a stalled program
/// learns late: one made before the onset is no answer to it, and one made before the end is an answer
/// even when it is handled after the window has closed.
class ResponseWindow {
public:
    using Time = std::chrono::nanoseconds;

    void Open(Time onset) {
        opensAt = onset;
        closesAt.reset();
    }
    /// From now on it takes only a press made before `end`, until it is reset.
    void Close(Time end) { closesAt = end; }
    void Reset() { *this = {}; }

    bool IsOpen() const { return opensAt && !closesAt; }
    bool IsClosing() const { return closesAt.has_value(); }
    bool Admits(Time madeAt) const {
        return opensAt && madeAt >= *opensAt && (!closesAt || madeAt < *closesAt);
    }
    /// From the onset, in whole milliseconds.
    int MillisecondsTo(Time madeAt) const {
        return MathUtils::ToMilliSeconds(
            std::chrono::duration<double>(madeAt - opensAt.value_or(madeAt)).count());
    }

private:
    std::optional<Time> opensAt, closesAt;
};
