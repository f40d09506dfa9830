/*
 * Logs each marker row raw before folding it, and opens the summary file only when a header is
 * given.
 */
#include "tasks/reports/TrialSummary.h"

#include "core/util/LSLHelper.h"

namespace Reporting::TrialSummary {

TrialSummary::TrialSummary(const TaskRun& run)
    : trialsFile(LSLHelper::FilePathFor(run.pid, run.sessionNumber, run.gameName),
                 MarkerRow::Headers.join(',')) {}

TrialSummary::TrialSummary(const TaskRun& run, const QString& header) : TrialSummary(run) {
    performance.emplace(LSLHelper::PerformanceFilePathFor(run.pid, run.sessionNumber, run.gameName), header);
}

void TrialSummary::Process(const MarkerRow& row) {
    trialsFile.AppendLine(row.ToString());
    Fold(row);
}

bool TrialSummary::TakeFailure() {
    // Taken first into a variable: within the || below, a failure of the trials file would leave
    // the summary's flag set.
    const bool summaryFailed = performance && performance->TakeFailure();
    return trialsFile.TakeFailure() || summaryFailed;
}

} // namespace Reporting::TrialSummary
