/*
 * Rebuilds one report line per choice from the marker stream. FoldBeforeResponse recognises
 * markers by their code until a response arrives; the next three are then taken by position as
 * series, value and door. Position matters because a payoff is a bare number that could equal some
 * other marker's code. The door completes the line and returns the state to the start.
 */
#include "tasks/assessments/luckydoor/LuckyDoorSummary.h"

#include "core/catalogue/LuckyDoorConfig.h"
#include "core/catalogue/TaskConfig.h"
#include "core/util/MathUtils.h"
#include "platform/base/Log.h"

namespace Reporting::TrialSummary {

using LSL = LuckyDoorConfig::LSL;

LuckyDoor::LuckyDoor(const TaskRun& run)
    : TrialSummary(
          run,
          "Block,Trial #,Choice Door,Choice Series,Choice value, Cumulative Value,Response Time,Timestamp"),
      blocks(run.blocks) {}

void LuckyDoor::Fold(const MarkerRow& marker) {
    switch (state) {
    case State::EXPECTS_RESPONSE: FoldBeforeResponse(marker); break;
    case State::EXPECTS_SERIES:
        series = LSL::seriesCodesReverse.value(marker.Code());
        state = State::EXPECTS_VALUE;
        break;
    case State::EXPECTS_VALUE:
        value = marker.Code();
        // The total is added up again from the values, and a new block sets it back to zero.
        cumulative += value;
        state = State::EXPECTS_CHOICE;
        break;
    case State::EXPECTS_CHOICE:
        WriteSummaryLine(JoinRow(row.block, row.trial, marker.Code() - LSL::CHOICE_DOOR_1 + 1, series, value,
                                 cumulative, row.responseTime, row.timestamp));
        row.ClearTrial();
        state = State::EXPECTS_RESPONSE;
        break;
    }
}

void LuckyDoor::FoldBeforeResponse(const MarkerRow& marker) {
    const int code = marker.Code();
    // The upper bound is included, so with 2 blocks the offsets 0, 1 and 2 all match.
    if (code >= LSL::BLOCK_START && code <= LSL::BLOCK_START + blocks) {
        trial = 0;
        cumulative = 0;
        row.Clear();
        row.block = code - LSL::BLOCK_START;
    } else if (code >= LSL::STIM_ON && code <= LSL::STIM_POST_NEGATIVE_FEEDBACK) {
        row.stim = code;
        stimOnset = marker.Timestamp();
    } else if (code == TaskConfig::LSL::CUE) {
        row.ClearTrial();
        row.trial = ++trial;
        row.timestamp = marker.LocalTime();
    } else if (code == TaskConfig::LSL::RESPONSE_LEFT || code == TaskConfig::LSL::RESPONSE_RIGHT) {
        row.responseTime = MathUtils::ToMilliSeconds(marker.Timestamp() - stimOnset);
        state = State::EXPECTS_SERIES;
    } else if (code == LSL::BLOCK_END) {
        Log::Info("Scanned through block {0} with {1} trials", row.block, trial);
    } else if (code == LSL::GAME_RESUME) {
        // Takes back the number of a trial that was cut short. If trial 7 was interrupted, the
        // count returns to 6 and the next cue makes it 7 again.
        trial -= row.IsIncompleteTrial();
        row.ClearTrial();
    }
}

} // namespace Reporting::TrialSummary
