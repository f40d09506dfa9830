/*
 * Runs a resting block for a fixed time that pauses do not use up. StartGame checks the clock once
 * a frame; on a pause it stores the time rested and returns, and a later call waits only for the
 * remainder.
 */
#include "tasks/assessments/rest/Rest.h"

#include "core/base/Fade.h"
#include "core/catalogue/RestConfig.h"
#include "platform/media/AudioSource.h"
#include "tasks/markers/MarkerStream.h"
#include "ui/progress/ProgressBar.h"

BlockCodes Rest::Codes() const {
    return BlockCodes::Of<RestConfig>();
}

void Rest::OnStart() {
    QVAssessment::OnStart();
    audioSource = GetComponent<AudioSource>(Item());
    AddWriter();
    SetupBlock();
}

void Rest::SetupBlock() {
    if (!BeginBlockSetup())
        return;
    SetupProgressBar();
    // Cleared here and not in StartGame, which needs the time from before a pause.
    gameTimer.ClearTimer();
    ShowStartScreen();
}

Routine Rest::StartGame(int startCode) {
    constexpr int SECONDS = RestConfig::Schedule::SECONDS_PER_BLOCK;
    pauseGame = false;
    state = State::Input;
    audioSource->Stop();
    // If 40 seconds of a 120 second block were already done, the end would lie 80 seconds ahead.
    const double end = Loop::Time() + SECONDS - gameTimer.TotalTime();
    marker->Write(startCode);
    gameTimer.StartTimer();

    while (!Loop::HasReached(end)) {
        if (pauseGame) {
            gameTimer.Commit();
            co_await PauseGame();
            co_return;
        }
        progressBar->SetProgress(std::min(MathUtils::Ratio(gameTimer.CurrentTime(), SECONDS), 100.0));
        co_await NextFrame();
    }

    progressBar->SetProgress(100);
    state = State::ProgressReport;
    EndBlock();
    audioSource->PlayOneShot(blockCompleteChime);
    fadeTransitionManager->FadeTransition([this] { ShowPanel(performancePanel); });
}

void Rest::EndGame() {
    fadeTransitionManager->FadeIn([this] {
        SetActive(performancePanel, false);
        FadeToStart();
    });
}
