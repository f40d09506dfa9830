#pragma once

#include "core/util/LinqExtensions.h"
#include "core/util/MathUtils.h"

/// The gaps between the changes of a text. The first change has a gap of 0.
class TypingTimes {
public:
    void NoteChange(double now) {
        inputCharTimestamp << now - prevTime.value_or(now);
        prevTime = now;
    }

    int TotalMs() const { return SumOfGapsOver(0); }
    /// The gaps that are longer than three standard deviations.
    int LongGapsMs() const { return SumOfGapsOver(3 * LinqExtensions::StdDev(inputCharTimestamp)); }

private:
    int SumOfGapsOver(double seconds) const {
        double sum = 0;
        for (const double gap : inputCharTimestamp)
            sum += gap > seconds ? gap : 0;
        return MathUtils::ToMilliSeconds(sum);
    }

    QList<double> inputCharTimestamp; ///< the gaps, in seconds
    std::optional<double> prevTime;
};
