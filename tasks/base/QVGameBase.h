#pragma once

#include "core/base/APIBehaviour.h"
#include "core/catalogue/ITaskConfig.h"
#include "core/model/ParticipantProgressBlockEndItem.h"
#include "platform/controls/Controls.h"
#include "tasks/base/BlockCodes.h"
#include "tasks/kit/AccuracyMetrics.h"
#include "tasks/kit/GameTimer.h"
#include "tasks/reports/TrialSummary.h"

class AppConfig;
class Fade;
class MarkerInlet;
class MarkerStream;
class ProgressBar;
class Rating;
namespace ProgressTracking {
class TaskProgressTracker;
}

/// What every task shares: start screen, fade, trial routine, performance screen, then the next block or the
/// portal; and the pause panel in between. Its scene is a `TaskFrame`.
///
/// A task's `OnStart` calls this one, finds its own objects, adds its writer and calls `SetupBlock`.
class QVGameBase : public APIBehaviour {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum class State {
        None,
        Mobile,
        Survey,
        BlockSetup,
        Instruction,
        StartingGame,
        Cue,
        Stim,
        Input,
        Reward,
        ProgressReport,
        Reflect,
        Pause,
        FadeToStart,
        BlockEnd,
    };
    /// Missed responses in a row that pause a first and a second variant.
    static constexpr int MAX_NON_RESPONSES_1 = 3, MAX_NON_RESPONSES_2 = 10;

    /// The catalogue title without spaces. It names the configuration, the data files and the records.
    virtual QString GameName() const = 0;
    const ITaskConfig& GameConfig() const;

    int LslCodeStart() const { return Codes().start; }
    int LslCodePause() const { return Codes().pause; }
    int LslCodeResume() const { return Codes().resume; }
    int LslCodeExit() const { return Codes().exit; }
    int LSLStartCodeWithBlock() const { return LslCodeStart() + blockIndex; }

    virtual void DidTapStart();
    void DidTapHome();
    void DidTapPause();
    void DidTapPauseContinue();
    virtual void DidTapPauseRestart();
    void DidTapPauseMainMenu();
    void DidTapDialogOkButton() { FadeToStart(); }
    void DidTapDialogYesButton();
    void DidTapDialogNoButton();
    /// Ok on "State/Performance", the panel that some tasks show in place of the block-complete panel.
    virtual void DidTapPerformanceOk() { FadeToStart(); }

    State state = State::None;
    /// A pause has been asked for; the trial routine stops at its next check.
    bool pauseGame = false;

protected:
    using Writer = Reporting::TrialSummary::TrialSummary;

    virtual BlockCodes Codes() const = 0;
    /// The task has sound or speech to be heard. When the device has no sound output, the participant is
    /// told so as the task opens, and may play it all the same.
    virtual bool PlaysSound() const { return false; }
    /// Prepares the start screen of block `blockIndex`, between `BeginBlockSetup` and `ShowStartScreen`.
    virtual void SetupBlock() = 0;
    /// Runs at full cover before the trial routine starts or resumes.
    virtual void InitGame() = 0;
    /// The trial routine. `startCode` is `LslCodeStart`, or `LslCodeResume` after a pause.
    virtual Routine StartGame(int startCode) = 0;
    /// Runs when the task is left after its last block or from the pause panel.
    virtual void EndGame() {}

    void OnCreate() override;
    void OnStart() override;
    /// The keys of the start screen and of the performance screen.
    void OnFrame() override;

    /// False while a set-up is under way already.
    bool BeginBlockSetup();
    void SetupProgressBar();
    void SetupStartButtonText();
    /// Hides the other panels of "State", sets `Instruction` and uncovers the screen.
    void ShowStartScreen();
    /// Shows one panel of "State" alone, with the chrome unless it is the game panel.
    void ShowPanel(QQuickItem* panel);
    void ShowPerformanceScreen(const AccuracyMetrics& metrics, bool hasPracticeSession);
    /// Shows Ok on the block-complete panel, or else No and Yes.
    void ShowDialogButtons(bool okOnly);
    /// The step after a block: the practice again, the next block, or the portal.
    void FadeToStart();
    /// Loads the portal of the task's kind under the cover.
    void FadeToPortal();

    Wait WaitForSecondsOrPause(double seconds);
    Routine PauseGame();

    /// What names this visit's files.
    Reporting::TrialSummary::TaskRun Run() const;
    ProgressTracking::TaskProgressTracker& TaskTracker() const;
    /// Makes a writer that gets every marker row for as long as the task lives.
    template <std::derived_from<Writer> T = Writer>
    T* AddWriter(auto&&... arguments) {
        return static_cast<T*>(Subscribe(std::make_unique<T>(Run(), arguments...)));
    }
    /// A record of the block that ends now, with no group, level or count.
    Model::ParticipantProgressBlockEndItem NewBlockEndRecord(int block) const;
    /// Appends the record to the participant's progress, after any that failed before, then `ReportLostData`.
    void SaveBlockEndRecord(const Model::ParticipantProgressBlockEndItem& record);
    /// Tells the participant when a writer has lost a line, or `dataWasLost` has been set, since the last
    /// call.
    void ReportLostData();

    int blocks = 0;     ///< test blocks; the configuration's unless the task sets another number
    int blockIndex = 0; ///< 0 is the practice
    bool isPracticing = false;
    int nonResponses = 0;
    bool dataWasLost = false;
    GameTimer gameTimer;

    MarkerStream* marker = nullptr;
    MarkerInlet* inlet = nullptr;
    AppConfig* appConfig = nullptr;
    Fade* fadeTransitionManager = nullptr;
    Rating* ratings = nullptr;
    ProgressBar* progressBar = nullptr; ///< the current block's
    QQuickItem* chrome = nullptr;
    QQuickItem* startStatePanel = nullptr;
    QQuickItem* gameStatePanel = nullptr;
    QQuickItem* blockCompletePanel = nullptr;
    QQuickItem* performancePanel = nullptr; ///< optional
    QQuickItem* pausePanel = nullptr;
    QQuickItem* progressPanel = nullptr;
    Label instructionText, performanceText;
    Button startButtonGo, dialogOkButton, dialogYesButton, dialogNoButton, performanceOkButton;

private:
    void SetupComponents();
    void SetupIcon();
    Writer* Subscribe(std::unique_ptr<Writer> writer);
    /// True for the first answer to the pause panel only.
    bool LeavePause();
    void LoadPortal();

    std::vector<std::unique_ptr<Writer>> writers;
    QQuickItem* lostDataDialog = nullptr;
    QQuickItem* noSoundDialog = nullptr;
    Model::BlockEndItems unsavedRecords;
};
