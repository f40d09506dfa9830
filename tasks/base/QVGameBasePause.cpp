// The pause panel of QVGameBase.
#include "core/base/Fade.h"
#include "tasks/base/QVGameBase.h"
#include "tasks/markers/MarkerStream.h"

Wait QVGameBase::WaitForSecondsOrPause(double seconds) {
    return WaitForSecondsOrCondition(seconds, [this] { return pauseGame; });
}

void QVGameBase::DidTapPause() {
    // In other states, such as `Reward` or the start screen, the tap is dropped and not kept for
    // later.
    if (state == State::Cue || state == State::Stim || state == State::Input)
        pauseGame = true;
}

Routine QVGameBase::PauseGame() {
    state = State::Pause;
    co_await EndOfFrame();
    marker->Write(LslCodePause());
    gameTimer.Rollback();
    gameTimer.StopTimer();
    // `LeavePause` reads an enabled panel as a pause not yet answered, so without this line no
    // button of the panel would work.
    pausePanel->setEnabled(true);
    GetComponent<Fade>(pausePanel)->FadeIn();
}

// A second tap while the panel fades would otherwise start a second trial routine.
bool QVGameBase::LeavePause() {
    if (!pausePanel->isEnabled())
        return false;
    pausePanel->setEnabled(false);
    pauseGame = false;
    return true;
}

void QVGameBase::DidTapPauseContinue() {
    if (!LeavePause())
        return;
    GetComponent<Fade>(pausePanel)->FadeOut([this] {
        SetActive(pausePanel, false);
        // The paused trial may have left its stimuli on the screen, so the game panel is laid out
        // afresh before the routine starts again.
        InitGame();
        StartRoutine(StartGame(LslCodeResume()));
    });
}

void QVGameBase::DidTapPauseRestart() {
    if (!LeavePause())
        return;
    // `blockIndex` stays as it is, so the same block starts over; `ShowStartScreen` opens this
    // cover again.
    fadeTransitionManager->FadeIn();
    GetComponent<Fade>(pausePanel)->FadeOut([this] {
        SetActive(pausePanel, false);
        SetupBlock();
    });
}

void QVGameBase::DidTapPauseMainMenu() {
    if (!LeavePause())
        return;
    // The marker ends the block in the data, but this method saves no block-end record.
    marker->Write(LslCodeExit());
    EndGame();
    FadeToPortal();
}
