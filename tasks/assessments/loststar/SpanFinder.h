#pragma once

#include <algorithm>
#include <utility>

/// Lost Star's practice: it finds how many stars the participant can hold. A faultless set of trials adds a
/// star. A set with an error is repeated, and an error in the repeat takes a star away and ends the search.
class SpanFinder {
public:
    static constexpr int MAXTHRESHOLD = 8;
    static constexpr int SET_SIZE = 4;

    explicit SpanFinder(int threshold = 1) : threshold(threshold) {}

    int Threshold() const { return threshold; }
    bool IsAtStartOfSet() const { return trialsInSet == SET_SIZE; }

    /// False when this trial ends the search.
    bool Process(bool accurate) {
        hasError |= !accurate;
        if (hasError && isRepeat) {
            threshold = std::max(1, threshold - 1);
            return false;
        }
        if (--trialsInSet > 0)
            return true;
        if (!hasError && threshold == MAXTHRESHOLD)
            return false;
        threshold += !hasError;
        isRepeat = std::exchange(hasError, false);
        trialsInSet = SET_SIZE;
        return true;
    }

private:
    int threshold;
    int trialsInSet = SET_SIZE; ///< still to play
    bool hasError = false;
    bool isRepeat = false;
};
