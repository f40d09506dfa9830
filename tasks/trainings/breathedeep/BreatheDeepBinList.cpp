/*
 * Sorts taps into time windows. The current index only moves forward until the list is cleared, so
 * taps have to arrive in time order.
 */
#include "tasks/trainings/breathedeep/BreatheDeepBinList.h"

#include <algorithm>

void BreatheDeepBinList::GenerateBins(double totalTime) {
    const auto addBin = [this](int number) {
        bins.append({(number - 0.5) * BIN_SECONDS, (number + 0.5) * BIN_SECONDS});
    };
    Clear();
    // 600 seconds give four bins, 75 to 225, 225 to 375, 375 to 525 and 525 to 675; the last
    // outlasts the session.
    for (int number = 1; number * BIN_SECONDS <= totalTime; ++number)
        addBin(number);
    // For a session of 100 seconds this one bin runs from 225 to 375.
    if (bins.isEmpty())
        addBin(2);
}

void BreatheDeepBinList::Clear() {
    binIndex = 0;
    bins.clear();
}

void BreatheDeepBinList::MoveBinIndexToTime(double time) {
    while (!IsLastBin() && time >= CurrentBin().stop)
        ++binIndex;
}

void BreatheDeepBinList::AssignResponse(double time) {
    MoveBinIndexToTime(time);
    if (IsInRange(time))
        ++bins[binIndex].count;
    if (IsLastBin() && time >= CurrentBin().stop)
        ++bins[binIndex].count;
}

bool BreatheDeepBinList::HasSeenAnyValidResponse() const {
    return std::ranges::any_of(bins, [](const Bin& bin) { return bin.count > 0; });
}
