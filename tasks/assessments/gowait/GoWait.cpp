/*
 * Plays Go Wait, in which every picture needs a tap: a target within its window, any other only
 * after the cue has flashed. The window of a target can adapt during a block, whereas that of a
 * non-target is fixed. Both windows count from the onset of the picture.
 */
#include "tasks/assessments/gowait/GoWait.h"

#include "core/catalogue/TaskConfig.h"
#include "platform/media/Assets.h"
#include "tasks/assessments/go/GoSummary.h"
#include "tasks/markers/MarkerStream.h"

namespace {

using MathUtils::ToMilliSeconds;
using WaitFor = GoWaitConfig::WaitFor;

constexpr int ADAPTIVE_SHUFFLE_SIZE = 20;
constexpr int TWO_SMILEYS_BELOW_MS = 400;
constexpr int MISSED_TARGET_WEIGHT = 2;

const ResponseWindowMonitor::Rules ResponseWindowConstants{
    .initial = ToMilliSeconds(WaitFor::TARGET_RESPONSE_WINDOW),
    .dec = -33,
    .inc = 100,
    .min = 100,
    .max = 1000,
    .aceAt = 3,
    .maxReversals = 10,
};

// Both bounds are inclusive, in milliseconds from the onset of the picture.
bool IsAfterTheFlash(int responseTime) {
    return responseTime >= ToMilliSeconds(WaitFor::NON_TARGET_RESPONSE_THRESHOLD) &&
           responseTime <= ToMilliSeconds(WaitFor::NON_TARGET_RESPONSE_WINDOW);
}

} // namespace

GoWait::GoWait() : GoAssessment(GoDeck::Of<GoWaitConfig>()) {}

BlockCodes GoWait::Codes() const {
    return variation == 1 ? BlockCodes::Of<GoWaitConfig>() : BlockCodes::Of<GoWaitIIConfig>();
}

void GoWait::OnStart() {
    GoAssessment::OnStart();
    AddWriter<Reporting::TrialSummary::GoWait>();
    SetupBlock();
}

void GoWait::ResetBlock() {
    if (!IsAdaptiveBlock()) {
        DealBlock<GoWaitConfig::Schedule>();
        return;
    }
    responseMonitor.emplace(ResponseWindowConstants);
    // Ten of each type. SpreadEvenly throws unless ten divides by twice the number of pictures,
    // which holds for one picture (2 options) or five (10 options).
    stimDice = Dice(deck.GenerateBlockStims(ADAPTIVE_SHUFFLE_SIZE / 2, ADAPTIVE_SHUFFLE_SIZE / 2));
}

RoutineOf<GoWait::Trial> GoWait::PlayTrial() {
    const bool isTarget = stimDice.Peek().IsTarget();
    if (!co_await FlashStimulus(WaitFor::CUE_ON, WaitFor::STIM_ON))
        co_return Trial::Abandoned;

    if (isTarget) {
        const int targetResponseWindow = ResponseWindowOr(WaitFor::TARGET_RESPONSE_WINDOW);
        WriteWindow(targetResponseWindow);
        // The window began with the picture, so the time it was shown comes off: if STIM_ON were
        // 0.1, a window of 600 ms would leave 0.5 s.
        co_await WaitForResponse(targetResponseWindow / 1000.0 - WaitFor::STIM_ON);
    } else {
        const int nonTargetResponseWindow = ToMilliSeconds(WaitFor::NON_TARGET_RESPONSE_WINDOW);
        WriteWindow(nonTargetResponseWindow);
        co_await WaitOutTheFlash();
    }
    if (!co_await CloseResponses(isTarget ? MISSED_TARGET_WEIGHT : 0))
        co_return Trial::Abandoned;

    // No tap is wrong for either type, and so is a tap on a non-target before the threshold.
    const bool accurate = didRespond && (isTarget || IsAfterTheFlash(responseTime));
    // A leftover time does no harm here, because Reward looks at `quick` only for an accurate
    // trial.
    co_await Reward(accurate, variation == 1 && isTarget && responseTime < TWO_SMILEYS_BELOW_MS);
    co_return Trial::Judged;
}

// Runs on after a tap instead of returning early, because the plain cue has to be put back for the
// next trial. The waits fill the whole non-target window when the threshold equals the start of
// the flash plus its duration.
Routine GoWait::WaitOutTheFlash() {
    co_await WaitForResponse(WaitFor::CUE_FLASH_START - WaitFor::STIM_ON);
    Picture(cue).SetSprite(Assets::Url("Stimuli/CueFlash"));
    co_await EndOfFrame();
    marker->Write(GoWaitConfig::LSL::CUE_FLASH_START);
    co_await WaitForResponse(WaitFor::CUE_FLASH_DURATION);

    Picture(cue).SetSprite(Assets::Url("Stimuli/Cue"));
    co_await EndOfFrame();
    marker->Write(TaskConfig::LSL::EVENT_OFF);
    co_await WaitForResponse(WaitFor::NON_TARGET_RESPONSE_WINDOW - WaitFor::NON_TARGET_RESPONSE_THRESHOLD);
}
