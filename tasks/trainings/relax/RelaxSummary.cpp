#include "tasks/trainings/relax/RelaxSummary.h"

#include "core/catalogue/RelaxConfig.h"
#include "core/catalogue/TaskConfig.h"
#include "core/util/MathUtils.h"
#include "platform/base/Log.h"
#include "tasks/trainings/shared/LevelCode.h"

namespace Reporting::TrialSummary {

void Relax::Fold(const MarkerRow& marker) {
    using LSL = RelaxConfig::LSL;
    using Common = TaskConfig::LSL;
    const int code = marker.Code();

    if (ReadLevelCode(code, LSL::BLOCK_START, row)) {
        trial = 0;
    } else if (code == LSL::NATURE_SOUND_ON || code == LSL::URBAN_SOUND_ON) {
        // This also drops the time of a tap in the silence before the sound.
        row.ClearTrial();
        row.trial = ++trial;
        row.stim = code;
        row.timestamp = marker.LocalTime();
        stimOnset = marker.Timestamp();
    } else if (code == Common::SINGLE_RESPONSE && row.IsIncompleteTrial()) {
        row.responseTime = MathUtils::ToMilliSeconds(marker.Timestamp() - stimOnset);
    } else if ((code == Common::POSITIVE_FEEDBACK_ON || code == Common::NEGATIVE_FEEDBACK_ON) &&
               row.IsIncompleteTrial()) {
        // A verdict with no sound before it, as on a device that had no sound output, has no line.
        row.accuracy = code == Common::POSITIVE_FEEDBACK_ON;
        WriteSummaryLine(row.ToString());
    } else if (code == LSL::BLOCK_END) {
        Log::Info("Scanned through block {0} with {1} trials", row.block, trial);
    } else if (code == LSL::GAME_RESUME && row.IsIncompleteTrial()) {
        --trial;
    }
}

} // namespace Reporting::TrialSummary
