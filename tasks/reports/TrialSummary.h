#pragma once

#include "tasks/base/BlockCodes.h"
#include "tasks/markers/MarkerRow.h"
#include "tasks/reports/DataFile.h"

#include <optional>

namespace Reporting::TrialSummary {

/// What names the files of one task run.
struct TaskRun {
    QString pid;
    int sessionNumber = 0;
    QString gameName;
    int blocks = 1;

    /// The codes of the variant that `gameName` names.
    template <typename FirstConfig, typename SecondConfig>
    BlockCodes CodesOf() const {
        return gameName.endsWith("II") ? BlockCodes::Of<SecondConfig>() : BlockCodes::Of<FirstConfig>();
    }
};

/// Base of the writers. It keeps the raw marker log; a task without a trial summary uses it as it is.
/// A writer reads nothing but marker rows, so its summary can be rebuilt from the raw log.
class TrialSummary {
public:
    explicit TrialSummary(const TaskRun& run);
    virtual ~TrialSummary() = default;

    /// Logs the row, then folds it.
    void Process(const MarkerRow& row);
    /// Whether a line was lost since the last call.
    virtual bool TakeFailure();

    bool HasWrittenHeadersToTrialsFile() const { return trialsFile.HasHeader(); }
    void WriteHeadersToTrialsFileIfNeeded() { trialsFile.WriteHeaderIfNeeded(); }

protected:
    /// Also opens the trial summary, which begins with `header`.
    TrialSummary(const TaskRun& run, const QString& header);

    virtual void Fold(const MarkerRow&) {}
    void WriteSummaryLine(const QString& line) { performance->AppendLine(line); }

private:
    DataFile trialsFile;
    std::optional<DataFile> performance;
};

} // namespace Reporting::TrialSummary
