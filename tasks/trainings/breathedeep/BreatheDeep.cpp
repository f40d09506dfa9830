/*
 * Runs one timed breathing session. Setup resets the timer, the picture's cover and the tap bins,
 * StartGame starts the clock and opens input, and OnFrame then drives the progress bar, the
 * uncovering and the end of the block from that clock. Taps change neither the picture nor the
 * length; they go into the bin list and out as pairs of markers, which BreatheDeepSummary reads
 * back.
 */
#include "tasks/trainings/breathedeep/BreatheDeep.h"

#include "core/base/ExtensionMethods.h"
#include "core/base/Fade.h"
#include "core/catalogue/BreatheDeepConfig.h"
#include "core/catalogue/TaskConfig.h"
#include "tasks/kit/Confetti.h"
#include "tasks/kit/Rating.h"
#include "tasks/markers/MarkerStream.h"
#include "tasks/trainings/breathedeep/BreatheDeepSummary.h"
#include "tasks/trainings/shared/Backgrounds.h"
#include "ui/progress/ProgressBar.h"

BlockCodes BreatheDeep::Codes() const {
    return BlockCodes::Of<BreatheDeepConfig>();
}

void BreatheDeep::OnStart() {
    QVTraining::OnStart();
    sessionDurationInSeconds = SecondsPerSession();
    responsePanel = Child("State/Game/Response");
    feedback = Child("State/Game/Feedback");
    Picture(Child("State/Game/Background")).SetSprite(Backgrounds::Url(Run().sessionNumber - 1));
    AddWriter<Reporting::TrialSummary::BreatheDeep>();
    SetupBlock();
}

void BreatheDeep::SetupBlock() {
    if (!BeginBlockSetup())
        return;
    gameTimer.ClearTimer();
    SetupProgressBar();
    reveal->Reset();
    nextRevealAt = FIRST_REVEAL_AT;
    binList.GenerateBins(sessionDurationInSeconds);
    ShowStartScreen();
}

void BreatheDeep::InitGame() {
    ShowPanel(gameStatePanel);
    SetActive(responsePanel, false);
}

Routine BreatheDeep::StartGame(int startCode) {
    pauseGame = false;
    marker->Write(startCode);
    gameTimer.StartTimer();
    state = State::Input;
    SetActive(responsePanel, true);
    co_return;
}

void BreatheDeep::OnFrame() {
    QVTraining::OnFrame();
    if (state != State::Input)
        return;
    // A frame that begins a pause does nothing else, so the block can't end and no piece is
    // uncovered in it.
    if (pauseGame) {
        gameTimer.Commit();
        StartRoutine(PauseGame());
        return;
    }
    if (IsSpaceOrReturnPressed())
        DidTapScreen();
    progressBar->SetProgress(MathUtils::Ratio(gameTimer.Time(), sessionDurationInSeconds));
    if (gameTimer.HasReached(sessionDurationInSeconds))
        EndBlock();
    else
        RevealWhenDue();
}

// Splits the board into one share more than the session has gaps. For 600 seconds that is 600 /
// 150 + 1 = 5 shares: four go just after 75, 225, 375 and 525 seconds, and HideAll in EndBlock
// takes the rest.
int BreatheDeep::BoardLength() const {
    return int(std::ceil(Reveal::BOARD_LENGTH / (sessionDurationInSeconds / float(REVEAL_GAP) + 1)));
}

void BreatheDeep::RevealWhenDue() {
    if (gameTimer.Time() <= nextRevealAt)
        return;
    for (int piece = 0; piece < BoardLength(); ++piece)
        reveal->HidePiece(RevealPiece::Duration::NORMAL);
    // Counted from the due time and not from the present one, so a late frame doesn't push back
    // the later steps.
    nextRevealAt += REVEAL_GAP;
}

void BreatheDeep::DidTapScreen() {
    if (state != State::Input)
        return;
    marker->Write(TaskConfig::LSL::SINGLE_RESPONSE);
    binList.AssignResponse(gameTimer.Time());
    // Must directly follow the response marker, because the summary takes whatever comes next as
    // the bin. It is -1 until a tap has counted in a bin.
    marker->Write(binList.HasSeenAnyValidResponse() ? binList.CurrentIndex() : -1);
    if (binList.HasOneResponseInCurrentBin())
        StartRoutine(ShowFeedback());
}

Routine BreatheDeep::ShowFeedback() {
    FadeIn({feedback});
    co_await WaitForSeconds(ExtensionMethods::FADE_SECONDS + FEEDBACK_DURATION_IN_SECONDS);
    FadeOutAndDeactivate({feedback});
}

void BreatheDeep::EndBlock() {
    // Leaving Input first keeps OnFrame from ending the block again and makes DidTapScreen ignore
    // late taps.
    state = State::BlockEnd;
    marker->Write(LslCodeExit());
    gameTimer.StopTimer();
    SetActive(responsePanel, false);
    blockCompleteChime->Play();
    SaveBlockEndRecord(NewBlockEndRecord(1));
    reveal->HideAll({this, &BreatheDeep::ShowProgress});
}

void BreatheDeep::ShowProgress() {
    state = State::ProgressReport;
    const auto showPanel = [this] {
        ShowPanel(blockCompletePanel);
        SetActive(ratings->Item(), false);
        performanceText.SetKey("BreatheDeepComplete");
        ShowDialogButtons(/*okOnly*/ true);
    };
    fadeTransitionManager->FadeTransition(showPanel, [this] {
        GetComponent<Confetti>(Child("State/BlockComplete/RatingsAndText/Confetti"))->Play();
    });
}

void BreatheDeep::EndGame() {
    fadeTransitionManager->FadeIn([this] { FadeToStart(); });
}
