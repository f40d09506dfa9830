#pragma once

#include "platform/base/Format.h"

namespace Reporting::TrialSummary {

/// The values of a summary line, joined by a comma and a blank.
QString JoinRow(const auto&... values) {
    return QStringList{ToText(values)...}.join(", ");
}

/// What is known of the running trial. -1 and the empty text mean "not set".
struct RowBase {
    virtual ~RowBase() = default;

    virtual void Clear() {
        level = block = -1;
        ClearTrial();
    }
    virtual void ClearTrial() {
        trial = stim = accuracy = responseTime = -1;
        timestamp.clear();
    }
    /// The trial has begun and was not judged.
    virtual bool IsIncompleteTrial() const { return !timestamp.isEmpty() && accuracy == -1; }
    virtual QString ToString() const {
        return JoinRow(block, trial, stim, accuracy, responseTime, timestamp);
    }

    int level = -1;
    int block = -1;
    int trial = -1;
    int stim = -1;
    int accuracy = -1;     ///< 1 correct, 0 incorrect
    int responseTime = -1; ///< milliseconds
    QString timestamp;     ///< local time of the cue
};

} // namespace Reporting::TrialSummary
