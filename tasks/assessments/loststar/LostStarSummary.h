/*
 * Sets up the trial report of both Lost Star variations; the base class does the folding.
 */
#pragma once

#include "core/catalogue/LostStarConfig.h"
#include "core/catalogue/LostStarIIConfig.h"
#include "tasks/reports/ProbeTrialSummary.h"

namespace Reporting::TrialSummary {

/// `blankMemoryWindow` is its `window`.
using LostStarRow = TimedRow;

class LostStar : public ProbeTrialSummary {
public:
    using LSL = LostStarConfig::LSL;

    // The stimulus codes are the star counts that LostStar::PlayTrial writes as markers. The
    // header's order has to match the lines that the base writes.
    explicit LostStar(const TaskRun& run)
        : ProbeTrialSummary(
              run, run.CodesOf<LostStarConfig, LostStarIIConfig>(),
              "Block,Trial #,Stimulus,Probe,Accuracy,Response Time,Blank Memory Window,Timestamp",
              {LSL::STIM_ON_1, LSL::STIM_ON_8}, {LSL::MATCH_PROBE_ON, LSL::NON_MATCH_PROBE_ON}) {}
};

} // namespace Reporting::TrialSummary
