#pragma once

#include "tasks/reports/RowBase.h"
#include "tasks/reports/TrialSummary.h"

namespace Reporting::TrialSummary {

struct BreatheDeepRow : RowBase {
    void Clear() override {
        RowBase::Clear();
        bin = -1;
    }
    QString ToString() const override { return JoinRow(bin, accuracy, responseTime, timestamp); }

    int bin = -1; ///< from 1; 0 before the first bin
};

/// A line per tap: its bin, whether it was the bin's first, and the time since the tap before.
class BreatheDeep : public TrialSummary {
public:
    explicit BreatheDeep(const TaskRun& run) : TrialSummary(run, "Bin#,Accuracy,Response Time,Timestamp") {}

private:
    void Fold(const MarkerRow& marker) override;

    BreatheDeepRow summaryRow;
    bool expectingBinNumber = false;
    int binIndex = -1;
    double breathStartTime = 0;
};

} // namespace Reporting::TrialSummary
