/*
 * Writes a line for each judged sound, with the level placed before the common columns; the trial
 * number and the onset are carried from marker to marker.
 */
#pragma once

#include "tasks/reports/RowBase.h"
#include "tasks/reports/TrialSummary.h"

namespace Reporting::TrialSummary {

struct RelaxRow : RowBase {
    QString ToString() const override { return JoinRow(level, RowBase::ToString()); }
};

/// A line per sound.
class Relax : public TrialSummary {
public:
    explicit Relax(const TaskRun& run)
        : TrialSummary(run, "Level,Block,Trial #,Stimulus,Accuracy,Response Time,Timestamp") {}

private:
    void Fold(const MarkerRow& marker) override;

    RelaxRow row;
    int trial = 0;
    // In seconds; a tap's response time is measured from here.
    double stimOnset = 0;
};

} // namespace Reporting::TrialSummary
