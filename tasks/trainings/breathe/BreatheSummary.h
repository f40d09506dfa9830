#pragma once

#include "tasks/reports/TrialSummary.h"
#include "tasks/trainings/shared/BreathLimitReader.h"

namespace Reporting::TrialSummary {

/// One player's summary: a line per breath.
class Breathe {
public:
    Breathe(const TaskRun& run, int playerIndex);

    void Process(const MarkerRow& marker);
    bool TakeFailure() { return performance.TakeFailure(); }

private:
    void BeginBreath(const MarkerRow& marker);
    void WriteRow(int accuracy, const MarkerRow& verdict);

    int playerIndex;
    BlockCodes codes;
    DataFile performance;
    BreathLimitReader limits;
    BreatheRow row;
    int trial = 0;
    double stimOnset = 0;
    bool isRoundOpen = false; ///< between a start code and the exit code
};

/// All files of a run of Breathe or Breathe II: the raw marker log, and a summary for each player.
class BreatheFiles : public TrialSummary {
public:
    BreatheFiles(const TaskRun& run, int playerCount);

    bool TakeFailure() override;

private:
    void Fold(const MarkerRow& marker) override;

    std::vector<Breathe> players;
};

} // namespace Reporting::TrialSummary
