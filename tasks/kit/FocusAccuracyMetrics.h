#pragma once

#include "tasks/kit/AccuracyMetrics.h"

/// Rates a block by the share of its time that was spent in focus.
class FocusAccuracyMetrics : public AccuracyMetrics {
public:
    double FocusAccuracy() const { return MathUtils::Ratio(focusTime, totalTime); }
    double Score() const override { return FocusAccuracy(); }

    double focusTime = 0;
    double totalTime = 0;
};
