#pragma once

#include "core/catalogue/BreatheConfig.h"
#include "tasks/reports/RowBase.h"

namespace Reporting::TrialSummary {

/// One breath, with the range in force. The limits outlast a trial.
struct BreatheRow : RowBase {
    enum Accuracy { TOO_EARLY = -3, NO_TAP = 0, WITHIN_RANGE = 1, TOO_LATE = 3 };

    /// For a verdict code of that player, with or without feedback; -1 for any other code.
    static int AccuracyCodeFor(int code, int player) {
        using LSL = BreatheConfig::LSL;
        if (code == LSL::POSITIVE_FEEDBACK_ON(player) || code == LSL::POSITIVE_FEEDBACK_SKIPPED(player))
            return WITHIN_RANGE;
        if (code == LSL::IMPULSIVE_FEEDBACK_ON(player) || code == LSL::IMPULSIVE_FEEDBACK_SKIPPED(player))
            return TOO_EARLY;
        if (code == LSL::DISTRACTED_FEEDBACK_ON(player) || code == LSL::DISTRACTED_FEEDBACK_SKIPPED(player))
            return TOO_LATE;
        return -1;
    }

    void Clear() override {
        RowBase::Clear();
        breathLimitLow = breathLimitHigh = -1;
    }
    QString ToString() const override {
        return JoinRow(level, block, trial, accuracy, breathLimitLow, breathLimitHigh, responseTime,
                       timestamp);
    }

    int breathLimitLow = -1; ///< milliseconds
    int breathLimitHigh = -1;
};

} // namespace Reporting::TrialSummary
