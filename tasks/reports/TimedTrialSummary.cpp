/*
 * Turns the marker sequence of a timed task into summary lines. The row gathers values from one
 * cue to the next, and the feedback marker writes it. Fold relies on the order of the markers and
 * tests the fixed codes before it asks the subclass about stimuli.
 */
#include "tasks/reports/TimedTrialSummary.h"

#include "core/catalogue/TaskConfig.h"
#include "core/util/MathUtils.h"
#include "platform/base/Log.h"

namespace Reporting::TrialSummary {

void TimedTrialSummary::Fold(const MarkerRow& marker) {
    using LSL = TaskConfig::LSL;
    const int code = marker.Code();

    // The marker after RESPONSE_WINDOW is a value, not a code, so it must be taken before the
    // comparisons below.
    if (std::exchange(expectingWindow, false)) {
        row.window = code;
    } else if (code == LSL::RESPONSE_WINDOW) {
        expectingWindow = true;
    } else if (code >= codes.start && code <= codes.start + blocks) {
        trial = 0;
        row.Clear();
        row.block = code - codes.start;
    } else if (code == LSL::CUE) {
        row.ClearTrial();
        row.trial = ++trial;
        row.timestamp = marker.LocalTime();
    } else if (code == LSL::SINGLE_RESPONSE || code == LSL::RESPONSE_LEFT || code == LSL::RESPONSE_RIGHT) {
        row.responseTime = MathUtils::ToMilliSeconds(marker.Timestamp() - stimOnset);
    } else if (code == LSL::POSITIVE_FEEDBACK_ON || code == LSL::NEGATIVE_FEEDBACK_ON) {
        row.accuracy = code == LSL::POSITIVE_FEEDBACK_ON;
        WriteSummaryLine(Line());
    } else if (code == codes.exit) {
        Log::Info("Scanned through block {0} with {1} trials", row.block, trial);
    } else if (code == codes.resume) {
        // The abandoned trial gives its number back once, however many pauses follow before the next cue.
        trial -= row.IsIncompleteTrial();
        // Empties the timestamp, so a further resume subtracts 0.
        row.ClearTrial();
    } else if (NoteStimulus(code)) {
        stimOnset = marker.Timestamp();
    }
}

} // namespace Reporting::TrialSummary
