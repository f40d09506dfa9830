#pragma once

#include "tasks/reports/RowBase.h"
#include "tasks/reports/TrialSummary.h"

namespace Reporting::TrialSummary {

/// A row with the two values that timed trials may add.
struct TimedRow : RowBase {
    void ClearTrial() override {
        RowBase::ClearTrial();
        probe = window = -1;
    }

    int probe = -1;  ///< the code of a second stimulus, where that is the one to answer
    int window = -1; ///< the value after the response-window marker, in milliseconds
};

/// The folding that the timed tasks share: a cue opens a trial and its feedback writes one line.
/// A task says which codes are its stimuli and what its columns are.
class TimedTrialSummary : public TrialSummary {
protected:
    TimedTrialSummary(const TaskRun& run, const BlockCodes& codes, const QString& header)
        : TrialSummary(run, header), codes(codes), blocks(run.blocks) {}

    /// Notes a code in `row` if it is a stimulus. True when response times count from it.
    virtual bool NoteStimulus(int code) = 0;
    virtual QString Line() const { return row.ToString(); }

    /// For a task with one stimulus per trial.
    bool NoteIf(bool isStimulus, int code) {
        if (isStimulus)
            row.stim = code;
        return isStimulus;
    }
    static constexpr auto HEADER_WITH_WINDOW =
        "Block,Trial #,Stimulus,Accuracy,Response Time,Response Window,Timestamp";
    QString LineWithWindow() const {
        return JoinRow(row.block, row.trial, row.stim, row.accuracy, row.responseTime, row.window,
                       row.timestamp);
    }

    void Fold(const MarkerRow& marker) override;

    TimedRow row;

private:
    BlockCodes codes;
    int blocks;
    int trial = 0;
    double stimOnset = 0;
    bool expectingWindow = false;
};

} // namespace Reporting::TrialSummary
