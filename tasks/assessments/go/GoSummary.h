/*
 * Turns the marker codes of the go tasks into trial tables, with a column for the response window
 * in Go Wait only.
 */
#pragma once

#include "core/catalogue/GoGreenConfig.h"
#include "core/catalogue/GoWaitConfig.h"
#include "core/catalogue/GoWaitIIConfig.h"
#include "tasks/assessments/go/GoDeck.h"
#include "tasks/reports/TimedTrialSummary.h"

namespace Reporting::TrialSummary {

/// Go Green leaves `probe` and `window` unset.
using GoGreenRow = TimedRow;
/// `responseWindow` is its `window`.
using GoWaitRow = TimedRow;

class GoGreen : public TimedTrialSummary {
public:
    explicit GoGreen(const TaskRun& run)
        : TimedTrialSummary(run, BlockCodes::Of<GoGreenConfig>(),
                            "Block,Trial #,Stimulus,Accuracy,Response Time,Timestamp") {}

private:
    bool NoteStimulus(int code) override {
        // A deck holds just two references, so making one for each code costs next to nothing.
        return NoteIf(GoDeck::Of<GoGreenConfig>().IsStimulusCode(code), code);
    }
};

class GoWait : public TimedTrialSummary {
public:
    explicit GoWait(const TaskRun& run)
        : TimedTrialSummary(run, run.CodesOf<GoWaitConfig, GoWaitIIConfig>(), HEADER_WITH_WINDOW) {}

private:
    bool NoteStimulus(int code) override {
        // Both variations are read with this one deck, because the task also deals from it in
        // both.
        return NoteIf(GoDeck::Of<GoWaitConfig>().IsStimulusCode(code), code);
    }
    // Goes with HEADER_WITH_WINDOW above: the columns of the header and of the line have to change
    // together.
    QString Line() const override { return LineWithWindow(); }
};

} // namespace Reporting::TrialSummary
