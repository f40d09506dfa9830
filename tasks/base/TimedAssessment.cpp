/*
 * Plays an assessment block as a loop of timed trials. `StartGame` awaits `PlayTrial` until
 * `ProgressAfterTrial` returns no value, which brings the results, or until a pause ends the
 * routine. The remaining methods are steps for use within a trial: cue, response window, judgement
 * and feedback. They share `didRespond`, `responses` and `pauseGame`, while key presses come in
 * from `OnFrame` between the steps of the routine.
 */
#include "tasks/base/TimedAssessment.h"

#include "core/catalogue/TaskConfig.h"
#include "platform/input/Input.h"
#include "platform/media/Assets.h"
#include "tasks/markers/MarkerStream.h"
#include "ui/progress/ProgressBar.h"

using LSL = TaskConfig::LSL;
using WaitFor = TaskConfig::WaitFor;

void TimedAssessment::OnStart() {
    QVAssessment::OnStart();
    cue = Child("State/Game/Cue");
    reward = Child("State/Game/Reward");
}

void TimedAssessment::OnFrame() {
    QVAssessment::OnFrame();
    if (state == State::Input || responses.IsClosing())
        HandleResponseKeys();
}

void TimedAssessment::SetupBlock() {
    if (!BeginBlockSetup())
        return;
    SetupProgressBar();
    // Reset here and not in `StartGame`, so a resumed block goes on from the trial it had reached.
    trialIndex = 0;
    accuracies.clear();
    responseMonitor.reset();
    // Comes after the resets, so that whatever it sets for the new block is kept.
    ResetBlock();
    ShowStartScreen();
}

void TimedAssessment::InitGame() {
    ShowPanel(gameStatePanel);
    SetActive(false, {cue, reward});
    HideTrialElements();
}

Routine TimedAssessment::StartGame(int startCode) {
    pauseGame = false;
    // Block 2 writes the start code plus 2; the resume code goes out unchanged.
    marker->Write(startCode == LslCodeStart() ? LSLStartCodeWithBlock() : startCode);
    gameTimer.StartTimer();
    co_await WaitForSecondsOrPause(WaitFor::FIRST_CUE_ON);

    // A pause raised during the first wait or the feedback starts no further trial. A trial that
    // was not judged leaves `trialIndex` alone, so the same index is played after the pause.
    while (!pauseGame && co_await PlayTrial() == Trial::Judged) {
        gameTimer.Commit();
        const std::optional<double> progress = ProgressAfterTrial();
        progressBar->SetProgress(progress.value_or(100));
        if (!progress) {
            state = State::ProgressReport;
            ShowResults();
            EndBlock();
            co_return;
        }
        ++trialIndex;
    }
    co_await PauseGame();
}

std::optional<double> TimedAssessment::ProgressAfterTrial() {
    if (responseMonitor) {
        // An adaptive block has no fixed length and ignores `trialCount`.
        if (responseMonitor->HasAced() || responseMonitor->IsAtMaxReversals())
            return {};
        return MathUtils::Ratio(responseMonitor->Reversals(), responseMonitor->MaxReversals());
    }
    // With a `trialCount` of 20, index 18 gives the ratio of 19 to 20, and index 19 ends the
    // block.
    if (trialIndex + 1 >= trialCount)
        return {};
    return MathUtils::Ratio(trialIndex + 1, trialCount);
}

void TimedAssessment::ShowResults() {
    ShowPerformanceScreen(ComputeMetrics(), true);
}

AccuracyMetrics TimedAssessment::ComputeMetrics() const {
    return AccuracyMetrics(accuracies.count(true), accuracies.count(false));
}

int TimedAssessment::ResponseWindowOr(double fixedSeconds) const {
    return responseMonitor ? responseMonitor->ResponseWindow() : MathUtils::ToMilliSeconds(fixedSeconds);
}

Routine TimedAssessment::ShowCue(double seconds) {
    state = State::Cue;
    SetActive(cue, true);
    co_await EndOfFrame();
    marker->Write(LSL::CUE);
    co_await WaitForSecondsOrPause(seconds);
}

void TimedAssessment::OpenResponses() {
    didRespond = false;
    state = State::Input;
    responses.Open(Loop::SwapTimeOrNow());
    // No end is known until `WaitForResponse` sets one; without it, `CloseResponses` falls back on
    // the current time.
    windowEnd = std::numeric_limits<double>::infinity();
}

bool TimedAssessment::TakeResponse(int code) {
    const ResponseWindow::Time madeAt = Input::PressTime();
    // While the window is closing the state no longer matters, because a late delivery may find
    // the trial further on.
    const bool listens = responses.IsClosing() || (responses.IsOpen() && state == State::Input);
    if (didRespond || !listens || !responses.Admits(madeAt))
        return false;
    // The marker carries the time of the press, not that of this call.
    marker->WriteAt(code, madeAt);
    didRespond = true;
    respondedAt = madeAt;
    return true;
}

Wait TimedAssessment::WaitForResponse(double seconds) {
    windowEnd = Loop::Time() + seconds;
    return WaitForSecondsOrCondition(seconds, [this] { return pauseGame || didRespond; });
}

void TimedAssessment::WriteWindow(int milliseconds) {
    marker->Write(LSL::RESPONSE_WINDOW);
    marker->Write(milliseconds);
}

RoutineOf<bool> TimedAssessment::CloseResponses(int missWeight) {
    if (!didRespond && !pauseGame) {
        // Not later than its end because the step that noticed came late.
        responses.Close(Loop::ClockAt(std::min(windowEnd, Loop::Time())));
        // A step comes only after a turn of the event loop, which delivers what the window system holds.
        co_await NextFrame();
    }
    responses.Reset();
    // Looked at again because `TakeResponse` may have run during the step above. With an end at
    // 1.50 s, a press made at 1.49 s and delivered at 1.52 s counts, one made at 1.50 s does not.
    // An answer also comes before a pause: the trial stays valid if both happened.
    if (didRespond) {
        co_await WaitForSeconds(WaitFor::PRE_FEEDBACK);
        nonResponses = 0;
        co_return true;
    }
    // A trial cut short by a pause is not a miss and leaves the count alone.
    if (pauseGame)
        co_return false;
    nonResponses += missWeight;
    // With a weight of 1, the third miss in a row pauses variation 1, and the tenth any other. The
    // result is still true, unlike for a pause asked for during the trial.
    if (nonResponses >= (variation == 1 ? MAX_NON_RESPONSES_1 : MAX_NON_RESPONSES_2)) {
        nonResponses = 0;
        pauseGame = true;
    }
    co_return true;
}

void TimedAssessment::Judge(bool accurate, bool isTarget) {
    state = State::Reward;
    accuracies << accurate;
    // Only target trials move the window; a wrong non-target just breaks the run towards the ace.
    if (responseMonitor && isTarget)
        responseMonitor->ProcessTarget(accurate);
    else if (responseMonitor)
        responseMonitor->ProcessNonTarget(accurate);
}

Routine TimedAssessment::ShowFeedback(bool accurate) {
    Picture(reward).SetSprite(Assets::Url(accurate ? "Stimuli/Smiley" : "Stimuli/Frown"));
    SetActive(cue, false);
    SetActive(reward, true);
    co_await EndOfFrame();
    co_await EndFeedback(accurate);
}

Routine TimedAssessment::EndFeedback(bool accurate) {
    marker->Write(accurate ? LSL::POSITIVE_FEEDBACK_ON : LSL::NEGATIVE_FEEDBACK_ON);
    // A pause cuts both waits short, but the steps between them still run, so the reward is hidden
    // in either case.
    co_await WaitForSecondsOrPause(WaitFor::FEEDBACK_ON);
    co_await EndOfFrame();
    SetActive(reward, false);
    co_await WaitForSecondsOrPause(WaitFor::FEEDBACK_OFF);
    co_await EndOfFrame();
}
