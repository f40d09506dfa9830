/*
 * Turns a run's markers into one summary line per breath. Fold gets the markers one at a time and
 * keeps the limits, the block and the trial count from call to call. A verdict both completes the
 * line of one breath and starts the clock of the next, so the markers have to come in the order
 * they were written.
 */
#include "tasks/trainings/twotap/TwoTapSummary.h"

#include "core/catalogue/TwoTapConfig.h"
#include "core/util/MathUtils.h"
#include "platform/base/Log.h"

namespace Reporting::TrialSummary {

TwoTap::TwoTap(const TaskRun& run)
    : TrialSummary(run,
                   "Block,Trial #,Accuracy,Breath Limit (low),Breath Limit (high),Response Time,Timestamp"),
      blocks(run.blocks) {}

void TwoTap::Fold(const MarkerRow& marker) {
    using LSL = TwoTapConfig::LSL;
    const int code = marker.Code();
    if (limits.Read(code, row))
        return;

    if (code >= LSL::BLOCK_START && code <= LSL::BLOCK_START + blocks) {
        trial = 0;
        row.Clear();
        row.block = code - LSL::BLOCK_START;
        BeginBreath(marker);
    } else if (const int accuracy = BreatheRow::AccuracyCodeFor(code, 0); accuracy != -1) {
        row.trial = ++trial;
        row.accuracy = accuracy;
        row.responseTime = MathUtils::ToMilliSeconds(marker.Timestamp() - stimOnset);
        WriteSummaryLine(row.ToString());
        row.ClearTrial();
        BeginBreath(marker);
    } else if (code == LSL::GAME_RESUME) {
        // Restarts the clock, so the pause is not counted in the response time, while the block
        // and trial numbers carry on.
        BeginBreath(marker);
    } else if (code == LSL::BLOCK_END) {
        Log::Info("Scanned through block {0} with {1} trials", row.block, trial);
    }
}

void TwoTap::BeginBreath(const MarkerRow& marker) {
    row.timestamp = marker.LocalTime();
    stimOnset = marker.Timestamp();
}

} // namespace Reporting::TrialSummary
