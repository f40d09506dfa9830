/*
 * Runs the frame around a task's trials: start screen, fade into the game, results, then the next
 * block or the portal. `OnStart` takes the block to play from the task tracker and looks up the
 * scene's objects. The task's `SetupBlock` leads to `ShowStartScreen`, and a tap on start goes
 * through `InitGame` to the `StartGame` routine. After a block, the results panel and its buttons
 * settle `isPracticing`, which `FadeToStart` reads together with `blockIndex` to choose the next
 * step. `state` also serves as the guard that keeps a repeated tap from running a transition
 * twice.
 */
#include "tasks/base/QVGameBase.h"

#include "core/base/ComponentExtensions.h"
#include "core/base/Fade.h"
#include "core/catalogue/ConfigUtils.h"
#include "core/progress/TaskProgressTracker.h"
#include "core/session/LocalParticipantSession.h"
#include "core/session/Session.h"
#include "core/util/AppConfig.h"
#include "platform/media/Speaker.h"
#include "platform/scene/Stage.h"
#include "tasks/kit/Rating.h"
#include "tasks/markers/MarkerInlet.h"
#include "tasks/markers/MarkerStream.h"
#include "ui/dialogs/Dialog.h"
#include "ui/progress/ProgressBar.h"
#include "ui/tiles/GameIcon.h"

using ComponentExtensions::SetLocalizedText;

namespace {
constexpr double PRACTICE_PASSED_ABOVE_PERCENT = 50;
}

const ITaskConfig& QVGameBase::GameConfig() const {
    return ConfigUtils::GetInstanceForGame(GameName());
}

void QVGameBase::OnCreate() {
    APIBehaviour::OnCreate();
    blocks = GameConfig().BlockCount();
}

void QVGameBase::OnStart() {
    APIBehaviour::OnStart();
    const bool pastPractice = TaskTracker().HasFinishedPractice() || !GameConfig().HasPractice();
    // With two blocks complete and the practice done this gives 3, the next test block; with none
    // complete and the practice still due it gives 0.
    blockIndex = TaskTracker().BlocksComplete() + (pastPractice ? 1 : 0);
    isPracticing = blockIndex == 0;
    SetupComponents();
    if (PlaysSound() && !Speaker::IsThereOutput()) {
        Log::Info("{0} is played with no sound output.", GameName());
        GetComponent<Dialog>(noSoundDialog)->Show();
    }
}

void QVGameBase::SetupComponents() {
    fadeTransitionManager = GetComponent<Fade>(Find("Fade"));
    chrome = Child("Chrome");
    startStatePanel = Child("State/Start");
    instructionText = Child("State/Start/InstructionPanel/Instructions");
    startButtonGo = Child("State/Start/StartButton");
    gameStatePanel = Child("State/Game");
    progressPanel = Child("State/Game/ProgressPanel");
    progressBar = GetComponent<ProgressBar>(FindChild(progressPanel, "ProgressBar"));
    blockCompletePanel = Child("State/BlockComplete");
    ratings = GetComponent<Rating>(Child("State/BlockComplete/RatingsAndText/Ratings"));
    performanceText = Child("State/BlockComplete/RatingsAndText/Text");
    dialogOkButton = Child("State/BlockComplete/Dialog Buttons/Ok");
    dialogYesButton = Child("State/BlockComplete/Dialog Buttons/Yes");
    dialogNoButton = Child("State/BlockComplete/Dialog Buttons/No");
    pausePanel = Child("State/Pause");
    lostDataDialog = Child("LostData");
    noSoundDialog = Child("NoSound");
    SetActive(false, {pausePanel, lostDataDialog, noSoundDialog});

    startButtonGo.OnClick({this, &QVGameBase::DidTapStart});
    Button(Child("State/Start/Home")).OnClick({this, &QVGameBase::DidTapHome});
    Button(Child("State/Game/PauseButton")).OnClick({this, &QVGameBase::DidTapPause});
    Button(Child("State/Pause/Dialog/Continue")).OnClick({this, &QVGameBase::DidTapPauseContinue});
    Button(Child("State/Pause/Dialog/Restart")).OnClick({this, &QVGameBase::DidTapPauseRestart});
    Button(Child("State/Pause/Dialog/Main Menu")).OnClick({this, &QVGameBase::DidTapPauseMainMenu});
    dialogOkButton.OnClick({this, &QVGameBase::DidTapDialogOkButton});
    dialogYesButton.OnClick({this, &QVGameBase::DidTapDialogYesButton});
    dialogNoButton.OnClick({this, &QVGameBase::DidTapDialogNoButton});
    // Scenes without this panel leave `performanceOkButton` unset.
    if ((performancePanel = TryChild("State/Performance"))) {
        performanceOkButton = FindChild(performancePanel, "Dialog Buttons/Ok");
        performanceOkButton.OnClick({this, &QVGameBase::DidTapPerformanceOk});
    }

    const QQuickItem* services = Find("Session");
    marker = TryGetComponent<MarkerStream>(services);
    inlet = TryGetComponent<MarkerInlet>(services);
    appConfig = TryGetComponent<AppConfig>(services);
    if (!marker || !inlet)
        Log::Write(Log::Level::Fault, "FATAL: No marker or inlet!!!");
    SetupIcon();
}

void QVGameBase::SetupIcon() {
    QQuickItem* tile = Child("State/Start/InstructionPanel/GameIcon");
    tile->setOpacity(1);
    // Disabled, the tile takes no taps and only shows the block reached.
    tile->setEnabled(false);
    GetComponent<GameIcon>(tile)->SetBlock(TaskTracker().BlockReached());
}

void QVGameBase::OnFrame() {
    // Space and Return may be answers in a trial, so the trial states must not reach the buttons
    // below.
    if (state != State::Instruction && state != State::ProgressReport)
        return;
    // A key meant for an open dialog must not also press a button beneath it.
    if (IsActive(lostDataDialog) || IsActive(noSoundDialog))
        return;
    if (IsStartButtonPressed() && IsActiveInScene(startButtonGo))
        DidTapStart();
    else if (IsSpaceOrReturnPressed() && IsActiveInScene(dialogOkButton))
        DidTapDialogOkButton();
    else if (IsSpaceOrReturnPressed() && IsActiveInScene(performanceOkButton))
        DidTapPerformanceOk();
    else if (IsYesPressed() && IsActiveInScene(dialogYesButton))
        DidTapDialogYesButton();
    else if (IsNoPressed() && IsActiveInScene(dialogNoButton))
        DidTapDialogNoButton();
}

bool QVGameBase::BeginBlockSetup() {
    // The state is set and its old value tested in one step. A second call before
    // `ShowStartScreen` has moved on to `Instruction` returns false, and the caller has to stop
    // there.
    if (std::exchange(state, State::BlockSetup) == State::BlockSetup)
        return false;
    inlet->BeginBlock();
    nonResponses = 0;
    return true;
}

void QVGameBase::SetupProgressBar() {
    QList<ProgressBar*> bars = GetComponentsInTree<ProgressBar>(progressPanel);
    auto* barTemplate = progressPanel->property("barTemplate").value<QQmlComponent*>();
    // Bars are added but not removed, so a later block or a restart reuses those already made.
    while (bars.size() < (isPracticing ? 1 : blocks))
        bars << GetComponent<ProgressBar>(Instantiate(barTemplate, progressPanel));

    // The number of test blocks already done. In block 3 of 4 it is 2: the first two bars show
    // 100, and the third becomes the current one.
    const int filled = isPracticing && GameConfig().HasPractice() ? 0 : blockIndex - 1;
    for (int i = 0; i < bars.size(); ++i) {
        bars[i]->animateProgress = false;
        bars[i]->turnAnimationOnAfterUpdateComplete = true;
        bars[i]->SetProgress(i < filled ? 100 : 0);
    }
    // The clamp matters at both ends: `filled` is -1 for block 0 of a task without a practice, and
    // with all 4 of 4 blocks complete `blockIndex` is 5 and `filled` 4, one past the last bar.
    progressBar = bars[std::clamp<int>(filled, 0, bars.size() - 1)];
}

void QVGameBase::SetupStartButtonText() {
    SetLocalizedText(startButtonGo, isPracticing ? "Practice" : "Start");
}

void QVGameBase::ShowStartScreen() {
    SetupStartButtonText();
    ShowPanel(startStatePanel);
    state = State::Instruction;
    fadeTransitionManager->FadeOut();
}

void QVGameBase::ShowPanel(QQuickItem* panel) {
    for (QQuickItem* other : NamedChildrenOf(Child("State")))
        SetActive(other, other == panel);
    SetActive(chrome, panel != gameStatePanel);
}

void QVGameBase::DidTapStart() {
    // A second tap or key during the fade ends here; otherwise two trial routines would run side
    // by side.
    if (std::exchange(state, State::StartingGame) == State::StartingGame)
        return;
    fadeTransitionManager->FadeTransition([this] { InitGame(); },
                                          [this] { StartRoutine(StartGame(LslCodeStart())); });
}

void QVGameBase::ShowPerformanceScreen(const AccuracyMetrics& metrics, bool hasPracticeSession) {
    // The accuracy is captured by value because `metrics` may refer to a temporary of the caller,
    // which is gone when the fade runs this.
    const auto fillPanel = [this, hasPracticeSession, accuracy = metrics.Accuracy()] {
        ShowPanel(blockCompletePanel);
        ratings->ClearRatings();
        const bool judgesPractice = hasPracticeSession && isPracticing;
        // The limit itself does not pass: an accuracy of 50 asks for more practice, 51 is enough.
        // Anything but a judged practice counts as passed and gets the Ok button.
        const bool passed = !judgesPractice || accuracy > PRACTICE_PASSED_ABOVE_PERCENT;
        SetLocalizedText(performanceText, !judgesPractice ? "String.Empty"
                                          : passed        ? "EnoughPractice"
                                                          : "MorePractice");
        ShowDialogButtons(passed);
        // Ok goes straight to `FadeToStart`, so the practice has to be marked as over here. After
        // a failed one, Yes or No decides.
        if (judgesPractice && passed)
            isPracticing = false;
    };
    fadeTransitionManager->FadeTransition(
        fillPanel, [this, score = metrics.Score()] { ratings->UpdateRating(score, true); });
}

void QVGameBase::ShowDialogButtons(bool okOnly) {
    SetActive(dialogOkButton, okOnly);
    SetActive(!okOnly, {dialogYesButton, dialogNoButton});
}

void QVGameBase::DidTapDialogYesButton() {
    // Once the fade has begun, its callback still has to read `isPracticing`, so a late tap must
    // not change it.
    if (state != State::FadeToStart)
        isPracticing = true;
    FadeToStart();
}

void QVGameBase::DidTapDialogNoButton() {
    // No ends the practice even though it was not passed: `blockIndex` then goes from 0 to 1.
    if (state != State::FadeToStart)
        isPracticing = false;
    FadeToStart();
}

void QVGameBase::FadeToStart() {
    if (std::exchange(state, State::FadeToStart) == State::FadeToStart)
        return;
    // Set after each block that ends this way, the practice included, not just after the last one.
    session->participantSession->lastFinishedTask = GameName();
    fadeTransitionManager->FadeIn([this] {
        SetActive(gameStatePanel, false);
        // `blockIndex` still names the block just played, so with 4 blocks the task is left when
        // it is 4, while 3 leads on to block 4.
        if (!isPracticing && blockIndex >= blocks) {
            EndGame();
            LoadPortal();
            return;
        }
        blockIndex = isPracticing ? 0 : blockIndex + 1;
        SetupBlock();
    });
}

void QVGameBase::DidTapHome() {
    // The portal then replays the progress, as after a login.
    session->participantSession->sessionTracker = nullptr;
    FadeToPortal();
}

void QVGameBase::FadeToPortal() {
    fadeTransitionManager->FadeIn([this] { LoadPortal(); });
}

void QVGameBase::LoadPortal() {
    Stage::Get().LoadScene(GameConfig().IsTraining() ? "TrainingPortal" : "AssessmentPortal");
}
