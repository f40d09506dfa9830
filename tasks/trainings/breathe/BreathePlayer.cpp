/*
 * Times one player's breaths and answers each with a verdict. A tap or the breath timer leads to
 * RecordBreath, which scores the breath and starts ShowReward; until that routine has written the
 * verdict, the state is Reward and input is ignored. ShowReward then returns to input, asks for a
 * pause or ends the round. InitializeOnce must come first, then SetupBlock for each round and
 * StartGame to begin the timing.
 */
#include "tasks/trainings/breathe/BreathePlayer.h"

#include "core/catalogue/BreatheConfig.h"
#include "core/catalogue/TaskConfig.h"
#include "platform/media/AudioSource.h"
#include "tasks/kit/Reveal.h"
#include "tasks/markers/MarkerStream.h"
#include "tasks/trainings/breathe/Breathe.h"

using LSL = BreatheConfig::LSL;
using enum BreatheResponseEvaluation;

void BreathePlayer::InitializeOnce(Breathe* task, int index, MarkerStream* markerStream) {
    controller = task;
    playerIndex = index;
    marker = markerStream;
    responsePanel = Child("Response");
    Button(responsePanel).OnPress({this, &BreathePlayer::DidTapScreen});
}

void BreathePlayer::SetupBlock() {
    state = State::BlockSetup;
    range = BreathRange(controller->Level(), controller->BreathSamples());
    accuracy.clear();
    nonResponses = 0;
    reveal->Reset();
}

void BreathePlayer::InitGame() {
    SetActive(responsePanel, false);
}

void BreathePlayer::StartGame() {
    state = State::Input;
    breathStartTime = Loop::FixedTime();
    // A range that has its average already is kept when play starts again.
    if (!range.HasAverage())
        range.UpdateBreathRange(*marker, playerIndex);
    SetActive(responsePanel, true);
    TurnOnBreathTimer();
}

void BreathePlayer::EndBlock() {
    TurnOffBreathTimer();
    SetActive(responsePanel, false);
}

void BreathePlayer::OnFrame() {
    if (!controller)
        return;
    // Stopped in each paused frame, so that the pause is not recorded as a missed breath.
    if (controller->pauseGame)
        TurnOffBreathTimer();
    else if (IsKeyPressed(controller->KeyOf(playerIndex)))
        DidTapScreen();
}

bool BreathePlayer::TakesInput() const {
    return state == State::Input && controller->state == State::Input && !controller->pauseGame;
}

void BreathePlayer::DidTapScreen() {
    if (!TakesInput())
        return;
    // Written before the verdict's marker, because the summary takes an early verdict without a
    // response as a missing tap.
    marker->Write(LSL::SINGLE_RESPONSE(playerIndex));
    nonResponses = 0;
    RecordBreath(true);
}

void BreathePlayer::TurnOnBreathTimer() {
    TurnOffBreathTimer();
    breathTimer = Invoke(range.MaxBreathTime(), [this] {
        if (TakesInput())
            RecordBreath(false);
    });
}

void BreathePlayer::RecordBreath(bool didTap) {
    state = State::Reward;
    TurnOffBreathTimer();
    const double now = Loop::FixedTime();
    const float breathTime = didTap ? float(now - breathStartTime) : BreathRange::NO_RESPONSE;
    // The next breath begins at this tap, not at its verdict: taps at 10.0 and 14.5 s make a
    // breath of 4.5 s.
    breathStartTime = now;
    const BreatheResponseEvaluation verdict = range.Evaluate(breathTime);
    // A breath that Record turns down still gets its feedback but leaves the accuracy alone.
    if (range.Record(breathTime))
        accuracy << (verdict == WithinRange);
    controller->DidRecordBreath();

    // The end of the round goes before the pause, even on a third miss. Both leave the timer off.
    if (controller->IsBlockComplete()) {
        StartRoutine(ShowReward(verdict, AfterFeedback::CallEndBlockOnCompletion));
    } else if (!didTap && ++nonResponses >= MAX_NON_RESPONSES) {
        nonResponses = 0;
        StartRoutine(ShowReward(verdict, AfterFeedback::PauseOnCompletion));
    } else {
        StartRoutine(ShowReward(verdict, AfterFeedback::GoOn));
        TurnOnBreathTimer();
    }
}

Routine BreathePlayer::ShowReward(BreatheResponseEvaluation verdict, AfterFeedback next) {
    co_await WaitForSeconds(TaskConfig::WaitFor::PRE_FEEDBACK);
    if (verdict == WithinRange) {
        reveal->HidePiece(RevealPiece::Duration::NORMAL);
    } else {
        chime->Play();
        reveal->ShowPiece(RevealPiece::Duration::NORMAL);
    }
    // Write stamps the marker with the swap of the frame awaited here.
    co_await EndOfFrame();
    marker->Write(CodeFor(verdict));
    // Comes after the verdict, so that the summary writes this breath before it reads new limits.
    if (range.TakeAverage())
        range.UpdateBreathRange(*marker, playerIndex);

    state = next == AfterFeedback::PauseOnCompletion ? State::Pause : State::Input;
    if (next == AfterFeedback::CallEndBlockOnCompletion)
        controller->EndBlock();
    else if (next == AfterFeedback::PauseOnCompletion)
        controller->DidTapPause();
}

int BreathePlayer::CodeFor(BreatheResponseEvaluation verdict) const {
    return verdict == WithinRange ? LSL::POSITIVE_FEEDBACK_ON(playerIndex)
           : verdict == Impulsive ? LSL::IMPULSIVE_FEEDBACK_ON(playerIndex)
                                  : LSL::DISTRACTED_FEEDBACK_ON(playerIndex);
}

AccuracyMetrics BreathePlayer::ComputeLevelMetrics() const {
    return AccuracyMetrics(accuracy.count(true), accuracy.count(false));
}

double BreathePlayer::ComputeFocus() const {
    return accuracy.isEmpty() ? 0 : ComputeLevelMetrics().Accuracy();
}
