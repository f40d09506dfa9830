/*
 * Keeps the limits between which a breath counts as in range, and judges breaths by them. They
 * start from the level; Record collects breaths that fit, TakeAverage forms their mean, and
 * UpdateBreathRange sets the limits around it and writes them as markers. A new mean has no effect
 * on Evaluate until UpdateBreathRange runs.
 */
#include "tasks/trainings/shared/BreathRange.h"

#include "core/catalogue/BreatheConfig.h"
#include "core/util/MathUtils.h"
#include "tasks/markers/MarkerStream.h"

#include <numeric>

namespace {

constexpr float MARGIN = 0.33f;

/// Analyses expect `reserved` one millisecond short: 4000, for one, is another task's start code.
int LimitCode(float seconds, int reserved) {
    // With 4000 reserved, 4.0 seconds is sent as 3999, while 3.5 seconds stays 3500.
    const int milliseconds = MathUtils::ToMilliSeconds(seconds);
    return milliseconds == reserved ? milliseconds - 1 : milliseconds;
}

} // namespace

BreathRange::BreathRange(int level, int breathSamples)
    : breathSamples(breathSamples), minBreathTime(MIN_BREATH_TIME * level),
      maxBreathTime(MAX_BREATH_TIME * level) {}

BreatheResponseEvaluation BreathRange::Evaluate(float breathTime) const {
    using enum BreatheResponseEvaluation;
    // Both limits belong to the range.
    return breathTime < minBreathTime ? Impulsive : breathTime > maxBreathTime ? Distracted : WithinRange;
}

bool BreathRange::Record(float breathTime) {
    // The first tap only starts a breath and has no duration to judge. Later taps return true even
    // when the breath is out of range and left out of the mean.
    if (std::exchange(isFirstTap, false))
        return false;
    if (Evaluate(breathTime) == BreatheResponseEvaluation::WithinRange)
        breathTimes << breathTime;
    return true;
}

bool BreathRange::TakeAverage() {
    if (HasAverage() || breathTimes.size() < breathSamples)
        return false;
    const float mean = std::accumulate(breathTimes.begin(), breathTimes.end(), 0.0f) / breathTimes.size();
    averageBreathTime = mean;
    return true;
}

void BreathRange::UpdateBreathRange(MarkerStream& marker, int playerIndex) {
    // A mean of 6 seconds gives 4.02 to 7.98. Without a mean, the current limits are sent
    // unchanged.
    if (const std::optional<float> mean = averageBreathTime) {
        minBreathTime = *mean - MARGIN * *mean;
        maxBreathTime = *mean + MARGIN * *mean;
    }
    // Each limit must directly follow its code, because BreathLimitReader takes the next marker as
    // the value.
    marker.Write(BreatheConfig::LSL::BREATH_RANGE_LOW(playerIndex));
    marker.Write(LimitCode(minBreathTime, 4000));
    marker.Write(BreatheConfig::LSL::BREATH_RANGE_HIGH(playerIndex));
    marker.Write(LimitCode(maxBreathTime, 24000));
}
