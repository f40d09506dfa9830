#pragma once

#include <QList>
#include <optional>

class MarkerStream;

enum class BreatheResponseEvaluation { WithinRange, Impulsive, Distracted };

/// How long one player's breaths may be: at first a wide range set by the level, later one around the mean of
/// the first breaths that fell within it. Times are seconds.
class BreathRange {
public:
    static constexpr float MIN_BREATH_TIME = 2, MAX_BREATH_TIME = 12; ///< per level
    /// The length of a breath that a time-out closed, which is therefore always impulsive.
    static constexpr float NO_RESPONSE = 0;

    explicit BreathRange(int level = 1, int breathSamples = 3);

    BreatheResponseEvaluation Evaluate(float breathTime) const;
    /// Keeps the breath for the mean if it is within the range. False for a round's first tap, which only
    /// starts the first breath and is not scored.
    bool Record(float breathTime);
    /// Takes the mean when enough breaths have been kept. True the one time it does; `UpdateBreathRange`
    /// then narrows the range.
    bool TakeAverage();
    /// Sets the range, the level's until there is a mean and around the mean after, and marks it.
    void UpdateBreathRange(MarkerStream& marker, int playerIndex);

    bool HasAverage() const { return averageBreathTime.has_value(); }
    float MaxBreathTime() const { return maxBreathTime; }

private:
    int breathSamples;
    float minBreathTime, maxBreathTime;
    std::optional<float> averageBreathTime;
    bool isFirstTap = true;
    QList<float> breathTimes;
};
