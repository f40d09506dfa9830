/*
 * Sets up the trial table for both variations of the face and arrow task, leaving the work to its
 * base class.
 */
#pragma once

#include "core/catalogue/FaceOffConfig.h"
#include "core/catalogue/FaceOffIIConfig.h"
#include "tasks/reports/ProbeTrialSummary.h"

namespace Reporting::TrialSummary {

/// `arrow` is its `probe`, and `responseWindow` its `window`.
using FaceOffRow = TimedRow;

class FaceOff : public ProbeTrialSummary {
public:
    using LSL = FaceOffConfig::LSL;

    // The pairs are the first and last of the face codes and of the arrow codes, in the order in
    // which FaceOff.cpp lists them.
    explicit FaceOff(const TaskRun& run)
        : ProbeTrialSummary(run, run.CodesOf<FaceOffConfig, FaceOffIIConfig>(),
                            "Block,Trial #,Stimulus,Arrow,Accuracy,Response Time,Response Window,Timestamp",
                            {LSL::NEUTRAL_MALE_ON, LSL::SAD_FEMALE_ON},
                            {LSL::ARROW_UP_LEFT, LSL::ARROW_DOWN_RIGHT}) {}
};

} // namespace Reporting::TrialSummary
