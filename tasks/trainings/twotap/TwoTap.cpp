/*
 * Times the breaths between taps and scores them without showing a verdict. SetupBlock resets the
 * range, the scores and the timers, and StartGame opens the input state. From then on RecordBreath
 * closes one breath and opens the next, called either by a tap or by the time-out that
 * TurnOnChimeTimer sets. When the block's time is up, EndBlock saves the record and leads on to
 * the next block or to the performance screen.
 */
#include "tasks/trainings/twotap/TwoTap.h"

#include "core/catalogue/TwoTapConfig.h"
#include "core/progress/SessionProgressTracker.h"
#include "core/session/LocalParticipantSession.h"
#include "core/session/Session.h"
#include "tasks/markers/MarkerInlet.h"
#include "tasks/markers/MarkerStream.h"
#include "tasks/trainings/twotap/TwoTapSummary.h"
#include "ui/progress/ProgressBar.h"

using LSL = BreatheConfig::LSL;
using enum BreatheResponseEvaluation;

namespace {

constexpr int PLAYER = 0;
/// The first range is that of Breathe's second level, 4 to 24 seconds.
constexpr int RANGE_LEVEL = 2, BREATH_SAMPLES = 3;

int SkipCodeFor(BreatheResponseEvaluation verdict) {
    return verdict == WithinRange ? LSL::POSITIVE_FEEDBACK_SKIPPED(PLAYER)
           : verdict == Impulsive ? LSL::IMPULSIVE_FEEDBACK_SKIPPED(PLAYER)
                                  : LSL::DISTRACTED_FEEDBACK_SKIPPED(PLAYER);
}

} // namespace

BlockCodes TwoTap::Codes() const {
    return BlockCodes::Of<TwoTapConfig>();
}

int TwoTap::SecondsPerBlock() const {
    return variation == 1 ? TwoTapConfig::Schedule::SECONDS_PER_BLOCK : SecondsPerSession();
}

void TwoTap::OnStart() {
    QVTraining::OnStart();
    responsePanel = Child("State/Game/Response");
    AddWriter<Reporting::TrialSummary::TwoTap>();
    SetupBlock();
}

void TwoTap::SetupBlock() {
    if (!BeginBlockSetup())
        return;
    InitializeBreathTimes();
    SetupProgressBar();
    gameTimer.ClearTimer();
    gameTimerPostAveraging.ClearTimer();
    ShowStartScreen();
}

void TwoTap::InitializeBreathTimes() {
    // A new range also forgets the mean and the first tap, so a second block finds its own mean
    // from the start.
    range = BreathRange(RANGE_LEVEL, BREATH_SAMPLES);
    accuracy.clear();
}

void TwoTap::InitializeLSLInlet() {
    inlet->BeginBlock();
}

void TwoTap::InitGame() {
    ShowPanel(gameStatePanel);
    SetActive(responsePanel, false);
}

Routine TwoTap::StartGame(int startCode) {
    pauseGame = false;
    // The start marker has to come before the range is marked below: the summary clears its row at
    // a block start, and limits read earlier would be lost.
    marker->Write(startCode == LslCodeStart() ? LSLStartCodeWithBlock() : startCode);
    // Set on a resume as well, so the time spent in the pause is not part of the next breath.
    breathStartTime = Loop::FixedTime();
    gameTimer.StartTimer();
    if (range.HasAverage())
        gameTimerPostAveraging.StartTimer();
    else
        range.UpdateBreathRange(*marker, PLAYER);
    state = State::Input;
    SetActive(responsePanel, true);
    TurnOnChimeTimer();
    co_return;
}

void TwoTap::OnFrame() {
    QVTraining::OnFrame();
    if (state != State::Input)
        return;
    if (pauseGame) {
        if (gameTimerPostAveraging.IsRunning()) {
            gameTimerPostAveraging.Rollback();
            gameTimerPostAveraging.StopTimer();
        }
        TurnOffChimeTimer();
        StartRoutine(PauseGame());
    } else if (IsSpaceOrReturnPressed()) {
        DidTapScreen();
    }
}

void TwoTap::DidTapScreen() {
    if (state != State::Input || pauseGame)
        return;
    marker->Write(LSL::SINGLE_RESPONSE(PLAYER));
    nonResponses = 0;
    RecordBreath(true);
}

void TwoTap::TurnOnChimeTimer() {
    TurnOffChimeTimer();
    chimeTimer = Invoke(range.MaxBreathTime(), [this] { RecordBreath(false); });
}

void TwoTap::RecordBreath(bool didTap) {
    // A tap has to cancel the pending time-out, or the same breath would be closed a second time.
    TurnOffChimeTimer();
    const double now = Loop::FixedTime();
    const float breathTime = didTap ? float(now - breathStartTime) : BreathRange::NO_RESPONSE;
    breathStartTime = now;
    // Judged before Record and TakeAverage, so the breath that completes the mean is still
    // measured against the old limits.
    const BreatheResponseEvaluation verdict = range.Evaluate(breathTime);
    // A miss counts only against the participant's own range.
    if (range.Record(breathTime) && (verdict == WithinRange || range.HasAverage()))
        accuracy << (verdict == WithinRange);
    // Goes out before a new range is marked, since the summary gives this breath's line the limits
    // it has read so far.
    marker->Write(SkipCodeFor(verdict));
    if (range.TakeAverage()) {
        range.UpdateBreathRange(*marker, PLAYER);
        gameTimerPostAveraging.StartTimer();
    }
    progressBar->SetProgress(MathUtils::Ratio(gameTimer.Time(), SecondsPerBlock()));

    // The time is tested only when a breath ends, so a block runs on until the breath in progress
    // is tapped or times out.
    if (gameTimer.HasReached(SecondsPerBlock())) {
        EndBlock();
        return;
    }
    gameTimer.Commit();
    if (gameTimerPostAveraging.IsRunning())
        gameTimerPostAveraging.Commit();
    // A tapped breath counts too, so after a tap the second time-out pauses.
    if (++nonResponses >= MAX_NON_RESPONSES_1) {
        nonResponses = 0;
        // No time-out is set on this path. OnFrame sees the flag and starts the pause, and
        // StartGame sets a new time-out on the way back.
        pauseGame = true;
    } else {
        TurnOnChimeTimer();
    }
}

void TwoTap::EndBlock() {
    state = State::ProgressReport;
    gameTimer.StopTimer();
    if (gameTimerPostAveraging.IsRunning())
        gameTimerPostAveraging.StopTimer();
    SetActive(responsePanel, false);
    progressBar->SetProgress(100);
    marker->Write(LslCodeExit());

    auto record = NewBlockEndRecord(blockIndex);
    const auto group = session->participantSession->sessionTracker->CurrentAssessmentGroupTracker();
    if (variation == 1 && group)
        record.assessmentGroup = group->title;
    SaveBlockEndRecord(record);
    blockCompleteChime->Play();

    // Added up here because the next SetupBlock clears the scores of this block.
    visitMetrics = visitMetrics + ComputeMetrics();
    if (blockIndex < blocks)
        FadeToStart();
    else
        ShowPerformanceScreen(visitMetrics, false);
}

AccuracyMetrics TwoTap::ComputeMetrics() const {
    return AccuracyMetrics(accuracy.count(true), accuracy.count(false));
}
