/*
 * Turns the two markers that a tap leaves into one line: the response marker sets the times, and
 * the next one supplies the bin and writes the line.
 */
#include "tasks/trainings/breathedeep/BreatheDeepSummary.h"

#include "core/catalogue/BreatheDeepConfig.h"
#include "core/catalogue/TaskConfig.h"
#include "core/util/MathUtils.h"

namespace Reporting::TrialSummary {

void BreatheDeep::Fold(const MarkerRow& marker) {
    const int code = marker.Code();
    // The flag is tested before the code, so a bin number is never taken for a marker code of the
    // same value.
    if (std::exchange(expectingBinNumber, false)) {
        // Bin markers -1, 0, 0, 1 give accuracy false, true, false, true and bins 0, 1, 1, 2.
        summaryRow.accuracy = code != binIndex;
        summaryRow.bin = code + 1;
        binIndex = code;
        WriteSummaryLine(summaryRow.ToString());
        summaryRow.Clear();
    } else if (code == TaskConfig::LSL::SINGLE_RESPONSE) {
        summaryRow.timestamp = marker.LocalTime();
        summaryRow.responseTime = MathUtils::ToMilliSeconds(marker.Timestamp() - breathStartTime);
        breathStartTime = marker.Timestamp();
        expectingBinNumber = true;
    } else if (code == BreatheDeepConfig::LSL::BLOCK_START) {
        binIndex = -1;
        breathStartTime = marker.Timestamp();
    }
}

} // namespace Reporting::TrialSummary
