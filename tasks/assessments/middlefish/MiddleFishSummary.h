/*
 * Sets up the trial report of both Middle Fish variations; the timed base does the folding.
 */
#pragma once

#include "core/catalogue/MiddleFishConfig.h"
#include "core/catalogue/MiddleFishIIConfig.h"
#include "tasks/reports/TimedTrialSummary.h"

namespace Reporting::TrialSummary {

/// `responseWindow` is its `window`.
using MiddleFishRow = TimedRow;

class MiddleFish : public TimedTrialSummary {
public:
    explicit MiddleFish(const TaskRun& run)
        : TimedTrialSummary(run, run.CodesOf<MiddleFishConfig, MiddleFishIIConfig>(), HEADER_WITH_WINDOW) {}

private:
    // One range test covers all eight types, congruent and incongruent, which
    // MiddleFish::PlayTrial writes as their own markers.
    bool NoteStimulus(int code) override {
        using LSL = MiddleFishConfig::LSL;
        return NoteIf(code >= LSL::TARGET_CONGRUENT_TOP_LEFT_ON &&
                          code <= LSL::TARGET_INCONGRUENT_BOTTOM_RIGHT_ON,
                      code);
    }
    // Has to stay paired with HEADER_WITH_WINDOW above.
    QString Line() const override { return LineWithWindow(); }
};

} // namespace Reporting::TrialSummary
