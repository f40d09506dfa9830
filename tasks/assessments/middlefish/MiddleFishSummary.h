#pragma once

#include "core/catalogue/MiddleFishConfig.h"
#include "core/catalogue/MiddleFishIIConfig.h"
#include "tasks/reports/TimedTrialSummary.h"

namespace Reporting::TrialSummary {

class MiddleFish : public TimedTrialSummary {
public:
    explicit MiddleFish(const TaskRun& run)
        : TimedTrialSummary(run, run.CodesOf<MiddleFishConfig, MiddleFishIIConfig>(),
                            "Block,Trial #,Stimulus,Accuracy,Response Time,Response Window,Timestamp") {}

private:
    bool NoteStimulus(int code) override {
        using LSL = MiddleFishConfig::LSL;
        if (code < LSL::TARGET_CONGRUENT_TOP_LEFT_ON || code > LSL::TARGET_INCONGRUENT_BOTTOM_RIGHT_ON)
            return false;
        row.stim = code;
        return true;
    }

    QString Line() const override {
        return JoinRow(row.block, row.trial, row.stim, row.accuracy, row.responseTime, row.window,
                       row.timestamp);
    }
};

} // namespace Reporting::TrialSummary
