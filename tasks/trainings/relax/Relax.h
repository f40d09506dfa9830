#pragma once

#include "core/util/Dice.h"
#include "platform/media/AudioSource.h"
#include "tasks/trainings/shared/LevelledTraining.h"

/// Listening: nature sounds of four seconds per level follow one another, and each asks for one tap.
class Relax : public LevelledTraining {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioSource* audioSource MEMBER audioSource)
    // Resource paths.
    Q_PROPERTY(QStringList natureEntries MEMBER natureEntries)
    Q_PROPERTY(QString chime MEMBER chime)
    Q_PROPERTY(QString blockCompleteChime MEMBER blockCompleteChime)
public:
    enum class ResponseType { Tap, NoTap };

    static constexpr int REQUIRED_ACCURACY = 80;
    static constexpr double FADE_IN_DURATION = 0.3, FADE_OUT_DURATION = 0.3, REWARD_DURATION = 0.5;

    QString GameName() const override { return "Relax"; }
    Q_INVOKABLE void DidTapScreen();

private:
    BlockCodes Codes() const override;
    bool PlaysSound() const override { return true; }
    void OnStart() override;
    void OnFrame() override;
    void SetupBlock() override;
    void InitGame() override;
    Routine StartGame(int startCode) override;

    Routine LoadSounds();
    Routine PlaySound();
    Routine JudgeTrial();
    void EndLevel();
    void EndBlock();
    AccuracyMetrics ComputeLevelMetrics() const;
    /// The round's accuracy over the trials whose sound was heard; 0 when there were none, which is no good
    /// round.
    double HeardAccuracy() const;

    AudioSource* audioSource = nullptr;
    QStringList natureEntries;
    QString chime, blockCompleteChime;
    Picture rewardImage;
    QQuickItem* responsePanel = nullptr;
    QQuickItem* visualizer = nullptr;
    QQuickItem* visualizerOutline = nullptr;
    BreathePerformance* breathePerformance = nullptr;

    int clipDuration = 0; ///< seconds, by the round's level
    Dice<QString> natureSounds;
    bool didTap = false;           ///< in the running trial
    QList<ResponseType> responses; ///< one per trial of the round whose sound was heard
    bool heard = false;            ///< the running trial's sound was handed to a device
    bool didShowFullInstruction = false;
};
