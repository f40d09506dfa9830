#pragma once

#include "platform/media/AudioSource.h"
#include "tasks/base/QVTraining.h"
#include "tasks/trainings/shared/BreathRange.h"

/// Breath tapping without feedback: an assessment of two blocks (Two Tap), or a training of one block that
/// fills the session (Two Tap Plus).
class TwoTap : public QVTraining {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int variation MEMBER variation)
    Q_PROPERTY(AudioSource* blockCompleteChime MEMBER blockCompleteChime)
public:
    QString GameName() const override { return variation == 1 ? "TwoTap" : "TwoTapPlus"; }
    /// Its chime tells the participant, who may have closed their eyes, that it has ended.
    bool PlaysSound() const override { return true; }
    Q_INVOKABLE void DidTapScreen();
    void DidTapFirstBlockContinue() { FadeToStart(); }
    void InitializeLSLInlet();

private:
    BlockCodes Codes() const override;
    void OnStart() override;
    void OnFrame() override;
    void SetupBlock() override;
    void InitGame() override;
    Routine StartGame(int startCode) override;

    int SecondsPerBlock() const;
    void InitializeBreathTimes();
    void TurnOnChimeTimer();
    void TurnOffChimeTimer() { chimeTimer.Stop(); }
    void RecordBreath(bool didTap);
    void EndBlock();
    AccuracyMetrics ComputeMetrics() const;

    int variation = 1;
    AudioSource* blockCompleteChime = nullptr;
    QQuickItem* responsePanel = nullptr;

    BreathRange range;
    double breathStartTime = 0;
    RoutineHandle chimeTimer;         ///< the running breath's time-out
    GameTimer gameTimerPostAveraging; ///< the time played with the participant's own range
    QList<bool> accuracy;             ///< one per scored breath of the block
    AccuracyMetrics visitMetrics;     ///< of the blocks finished since the scene was opened
};
