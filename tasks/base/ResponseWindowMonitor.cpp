/*
 * Adapts the window after each target trial and counts the reversals and the run of accurate
 * trials.
 */
#include "tasks/base/ResponseWindowMonitor.h"

#include <algorithm>
#include <utility>

void ResponseWindowMonitor::ProcessTarget(bool isAccurate) {
    // Tested before the window moves, so the trial that brings it down to `min` does not count
    // yet.
    const bool counts = isAccurate && (rules.ignoreTimingForAccuracy || window == rules.min);
    accuracyCount = counts ? accuracyCount + 1 : 0;
    window = std::clamp(window + (isAccurate ? rules.dec : rules.inc), rules.min, rules.max);
    // The first trial finds an empty optional, which equals neither value, so it is no reversal.
    if (std::exchange(wasPrevAccurate, isAccurate) == !isAccurate)
        ++reversals;
}

void ResponseWindowMonitor::ProcessNonTarget(bool isAccurate) {
    if (!isAccurate)
        accuracyCount = 0;
}
