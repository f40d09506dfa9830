#pragma once

#include "tasks/base/QVGameBase.h"
#include "tasks/trainings/shared/BreathRange.h"

class AudioSource;
class Breathe;
class Reveal;

/// One player of Breathe. Times each breath from tap to tap, and answers it on the player's own board.
class BreathePlayer : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Reveal* reveal MEMBER reveal)
    Q_PROPERTY(AudioSource* chime MEMBER chime)
    Q_MOC_INCLUDE("platform/media/AudioSource.h")
    Q_MOC_INCLUDE("tasks/kit/Reveal.h")
public:
    static constexpr int MAX_NON_RESPONSES = 3;

    void InitializeOnce(Breathe* task, int index, MarkerStream* markerStream);
    void SetupBlock();
    void InitGame();
    void StartGame();
    void EndBlock();
    void DidTapScreen();

    /// A breath has ended, and its verdict is not out yet.
    bool IsAwaitingFeedback() const { return state == State::Reward; }
    AccuracyMetrics ComputeLevelMetrics() const;
    /// The accuracy in percent, but 0 when no breath was scored.
    double ComputeFocus() const;

    Reveal* reveal = nullptr;

private:
    using State = QVGameBase::State;
    enum class AfterFeedback { GoOn, PauseOnCompletion, CallEndBlockOnCompletion };

    void OnFrame() override;

    bool TakesInput() const;
    void TurnOnBreathTimer();
    void TurnOffBreathTimer() { breathTimer.Stop(); }
    void RecordBreath(bool didTap);
    Routine ShowReward(BreatheResponseEvaluation verdict, AfterFeedback next);
    int CodeFor(BreatheResponseEvaluation verdict) const;

    Breathe* controller = nullptr;
    int playerIndex = 0;
    MarkerStream* marker = nullptr;
    AudioSource* chime = nullptr;
    QQuickItem* responsePanel = nullptr;

    State state = State::Instruction;
    BreathRange range;
    double breathStartTime = 0;
    RoutineHandle breathTimer;
    int nonResponses = 0;
    QList<bool> accuracy; ///< one per scored breath
};
