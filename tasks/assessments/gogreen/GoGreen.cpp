/*
 * Plays Go Green, where a tap is right for a target and wrong for anything else.
 */
#include "tasks/assessments/gogreen/GoGreen.h"

#include "tasks/assessments/go/GoSummary.h"

using WaitFor = GoGreenConfig::WaitFor;

GoGreen::GoGreen() : GoAssessment(GoDeck::Of<GoGreenConfig>()) {}

BlockCodes GoGreen::Codes() const {
    return BlockCodes::Of<GoGreenConfig>();
}

void GoGreen::OnStart() {
    GoAssessment::OnStart();
    AddWriter<Reporting::TrialSummary::GoGreen>();
    SetupBlock();
}

void GoGreen::ResetBlock() {
    DealBlock<GoGreenConfig::Schedule>();
}

RoutineOf<GoGreen::Trial> GoGreen::PlayTrial() {
    const bool isTarget = stimDice.Peek().IsTarget();
    if (!co_await FlashStimulus(WaitFor::CUE_ON, WaitFor::STIM_ON))
        co_return Trial::Abandoned;

    // Starts when the picture has gone, so a tap has STIM_ON plus this window in all.
    co_await WaitForResponse(WaitFor::RESPONSE_WINDOW);
    if (!co_await CloseResponses(isTarget ? 1 : 0))
        co_return Trial::Abandoned;

    // `didRespond` comes first, since the time may be left over from an earlier trial.
    const bool quick =
        didRespond && responseTime < MathUtils::ToMilliSeconds(WaitFor::TWO_SMILEY_RESPONSE_WINDOW);
    // Right in two cases: a tap on a target, or no tap on a non-target.
    co_await Reward(didRespond == isTarget, quick);
    co_return Trial::Judged;
}
