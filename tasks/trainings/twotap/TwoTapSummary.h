/*
 * Declares the reader that makes report lines from a Two Tap run's markers, and the row it refills
 * from breath to breath.
 */
#pragma once

#include "tasks/reports/TrialSummary.h"
#include "tasks/trainings/shared/BreathLimitReader.h"

namespace Reporting::TrialSummary {

// Leaves out the level, for which the report's header has no column.
struct TwoTapRow : BreatheRow {
    QString ToString() const override {
        return JoinRow(block, trial, accuracy, breathLimitLow, breathLimitHigh, responseTime, timestamp);
    }
};

/// A line per breath, timed from verdict to verdict.
class TwoTap : public TrialSummary {
public:
    explicit TwoTap(const TaskRun& run);

private:
    void Fold(const MarkerRow& marker) override;
    void BeginBreath(const MarkerRow& marker);

    int blocks;
    BreathLimitReader limits{0};
    TwoTapRow row;
    int trial = 0;
    double stimOnset = 0;
};

} // namespace Reporting::TrialSummary
