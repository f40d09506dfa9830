#pragma once

#include <algorithm>

/// Lost Star's practice: it finds how many stars the participant can hold. A faultless set of trials adds a
/// star. A set with an error is repeated, and an error in the repeat takes a star away and ends the search.
class SpanFinder {
public:
    static constexpr int MAXTHRESHOLD = 8;
    static constexpr int SET_SIZE = 4;

    /// `practiceThreshold`: the N that the last practice of this visit reached.
    explicit SpanFinder(int practiceThreshold = 1) : currentThreshold(practiceThreshold) {}

    int CurrentThreshold() const { return currentThreshold; }
    bool IsAtStartOfSet() const { return trialsInSet == SET_SIZE; }

    /// False when this trial ends the search.
    bool Process(bool accurate) {
        errorsInThisSet += !accurate;
        if (errorsInThisSet > 0 && levelRepeats > 0) {
            currentThreshold = std::max(1, currentThreshold - 1);
            return false;
        }
        if (--trialsInSet > 0)
            return true;
        if (errorsInThisSet == 0 && currentThreshold == MAXTHRESHOLD)
            return false;
        currentThreshold += errorsInThisSet == 0;
        levelRepeats = errorsInThisSet > 0 ? 1 : 0;
        errorsInThisSet = 0;
        trialsInSet = SET_SIZE;
        return true;
    }

private:
    int currentThreshold;
    int trialsInSet = SET_SIZE; ///< still to play
    int errorsInThisSet = 0;
    int levelRepeats = 0; ///< 1 while a set with an error is being played again
};
