/*
 * Rebuilds one line per breath for each player from the shared marker stream. BreatheFiles hands
 * every marker to every player, and each picks out the codes of its own index. A start code opens
 * a round, a response closes the timing of a breath, and the verdict writes the row and prepares
 * the next one.
 */
#include "tasks/trainings/breathe/BreatheSummary.h"

#include "core/catalogue/BreatheIIConfig.h"
#include "core/util/LSLHelper.h"
#include "core/util/MathUtils.h"
#include "platform/base/Log.h"
#include "tasks/trainings/shared/LevelCode.h"

namespace Reporting::TrialSummary {

Breathe::Breathe(const TaskRun& run, int playerIndex)
    : playerIndex(playerIndex), codes(run.CodesOf<BreatheConfig, BreatheIIConfig>()),
      performance(
          LSLHelper::PerformanceFilePathFor(run.pid, run.sessionNumber,
                                            Format("{0}_{1}", run.gameName, playerIndex)),
          "Level,Block,Trial #,Accuracy,Breath Limit (low),Breath Limit (high),Response Time,Timestamp"),
      limits(playerIndex) {}

void Breathe::Process(const MarkerRow& marker) {
    const int code = marker.Code();
    // Limit markers are consumed first, so that they are not compared with the codes below.
    if (limits.Read(code, row))
        return;

    // A restart from the pause panel writes no exit code: its start code goes on counting the round's
    // breaths, and only times the next one.
    if (isRoundOpen && IsLevelCode(code, codes.start)) {
        stimOnset = marker.Timestamp();
    } else if (!isRoundOpen && ReadLevelCode(code, codes.start, row)) {
        isRoundOpen = true;
        row.trial = trial = 1;
        BeginBreath(marker);
    } else if (code == BreatheConfig::LSL::SINGLE_RESPONSE(playerIndex)) {
        row.responseTime = MathUtils::ToMilliSeconds(marker.Timestamp() - stimOnset);
        // The response time must be taken before this call, which moves the onset to the tap that
        // also begins the next breath.
        BeginBreath(marker);
    } else if (const int accuracy = BreatheRow::AccuracyCodeFor(code, playerIndex); accuracy != -1) {
        WriteRow(accuracy, marker);
    } else if (code == codes.resume) {
        BeginBreath(marker);
    } else if (code == codes.exit) {
        // Until this, a start code counts as a restart and keeps the trial number.
        isRoundOpen = false;
        if (!row.IsIncompleteTrial())
            Log::Info("Scanned through level {0}, block {1} with {2} trials", row.level, row.block, trial);
    }
}

void Breathe::BeginBreath(const MarkerRow& marker) {
    row.timestamp = marker.LocalTime();
    stimOnset = marker.Timestamp();
}

void Breathe::WriteRow(int accuracy, const MarkerRow& verdict) {
    row.accuracy = accuracy;
    // No response since the last row means that nobody tapped. No tap has moved the onset then, so
    // the verdict does.
    if (accuracy == BreatheRow::TOO_EARLY && row.responseTime == -1) {
        row.accuracy = BreatheRow::NO_TAP;
        row.responseTime = 0;
        stimOnset = verdict.Timestamp();
    }
    performance.AppendLine(row.ToString());
    // Clearing resets the trial number and the timestamp too, so both are set after it.
    row.ClearTrial();
    row.trial = ++trial;
    row.timestamp = verdict.LocalTime();
}

BreatheFiles::BreatheFiles(const TaskRun& run, int playerCount) : TrialSummary(run) {
    for (int player = 0; player < playerCount; ++player)
        players.emplace_back(run, player);
}

void BreatheFiles::Fold(const MarkerRow& marker) {
    for (Breathe& player : players)
        player.Process(marker);
}

bool BreatheFiles::TakeFailure() {
    bool failed = TrialSummary::TakeFailure();
    // Each flag is taken even after a failure was found, since |= does not short-circuit.
    for (Breathe& player : players)
        failed |= player.TakeFailure();
    return failed;
}

} // namespace Reporting::TrialSummary
