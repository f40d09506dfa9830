#pragma once

#include "tasks/base/QVAssessment.h"
#include "tasks/base/ResponseWindow.h"
#include "tasks/base/ResponseWindowMonitor.h"

/// An assessment whose blocks are runs of timed trials. It owns the block; a task writes one trial,
/// `PlayTrial`, from the steps below.
class TimedAssessment : public QVAssessment {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int variation MEMBER variation)
public:
    AccuracyMetrics ComputeMetrics() const;

protected:
    enum class Trial { Judged, Abandoned };

    /// Deals the block's deck and sets `trialCount`, the windows and, for an adaptive block,
    /// `responseMonitor`.
    virtual void ResetBlock() = 0;
    virtual void HideTrialElements() = 0;
    /// One trial, from its cue to the gap after its feedback. A trial that a pause abandons must leave no
    /// trace but its markers: it peeks at the deck, and takes from it only once it is judged.
    virtual RoutineOf<Trial> PlayTrial() = 0;
    /// Runs at every step in the state `Input`, and while a closed window still takes presses.
    virtual void HandleResponseKeys() = 0;
    /// After a judged trial: the block's progress in percent, or none when the block is over.
    /// By default the staircase decides where there is one, and `trialCount` otherwise.
    virtual std::optional<double> ProgressAfterTrial();
    virtual void ShowResults();

    /// Shows the cue, marks its onset and holds it.
    Routine ShowCue(double seconds);
    /// Responses count from the onset marker, which is written just before this, after a frame wait.
    void OpenResponses();
    /// Marks the trial's first response, stamped when it was made, if the window admits that time.
    /// False for any other. The one rule for every timed assessment.
    bool TakeResponse(int code);
    /// From the onset to the taken response.
    int ResponseMilliseconds() const { return responses.MillisecondsTo(respondedAt); }
    /// The window ends with the last of these before `CloseResponses`.
    Wait WaitForResponse(double seconds);
    void WriteWindow(int milliseconds);
    /// Ends the response window at the end of its last wait, and lets a press made before that but not yet
    /// handled come in first. A miss adds `missWeight` towards the automatic pause.
    /// False when the trial is abandoned: paused, with no response.
    RoutineOf<bool> CloseResponses(int missWeight = 1);
    /// Counts the trial, and feeds the staircase where there is one.
    void Judge(bool accurate, bool isTarget = true);
    /// Swaps the cue for the smiley or the frown, marks its onset, then `EndFeedback`.
    Routine ShowFeedback(bool accurate);
    /// Marks the feedback that shows, holds it, hides it and waits out the gap.
    Routine EndFeedback(bool accurate);

    /// In milliseconds: the staircase's value, or else the fixed one.
    int ResponseWindowOr(double fixedSeconds) const;
    bool IsAdaptiveBlock() const { return variation == 2 && !isPracticing; }

    void OnStart() override;
    void OnFrame() override;
    void SetupBlock() final;
    void InitGame() override;
    Routine StartGame(int startCode) final;

    int variation = 1; ///< 2 in the scene of a task's second variant
    int trialCount = 0;
    int trialIndex = 0;
    bool didRespond = false;
    ResponseWindow responses;
    ResponseWindow::Time respondedAt{};
    double windowEnd = 0;   ///< on the loop's time
    QList<bool> accuracies; ///< one per judged trial of the block
    std::optional<ResponseWindowMonitor> responseMonitor;
    QQuickItem* cue = nullptr;
    QQuickItem* reward = nullptr;
};
