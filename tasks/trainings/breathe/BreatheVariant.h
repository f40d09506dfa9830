#pragma once

#include <algorithm>

/// Chooses a session's compassion instructions.
struct IBreatheVariant {
    virtual ~IBreatheVariant() = default;
    /// 0 for none.
    virtual int CompassionIndex() const = 0;
};

/// One step every `compassionBucketSize` sessions.
struct BreatheVariant1 : IBreatheVariant {
    BreatheVariant1(int sessionNumber, int maxCompassionIndex, int compassionBucketSize)
        : sessionNumber(sessionNumber), maxCompassionIndex(maxCompassionIndex),
          compassionBucketSize(compassionBucketSize) {}

    int CompassionIndex() const override {
        return std::min(maxCompassionIndex, (sessionNumber - 1) / compassionBucketSize);
    }

    int sessionNumber, maxCompassionIndex, compassionBucketSize;
};

/// Follows the same rule, with a step length of its own.
struct BreatheVariant2 : BreatheVariant1 {
    using BreatheVariant1::BreatheVariant1;
};
