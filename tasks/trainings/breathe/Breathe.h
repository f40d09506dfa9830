#pragma once

#include "platform/media/AudioSource.h"
#include "tasks/kit/AudioToggleButton.h"
#include "tasks/kit/BreathePerformance.h"
#include "tasks/trainings/breathe/BreatheVariant.h"
#include "tasks/trainings/shared/LevelledTraining.h"

class BreathePlayer;

/// Breath timing for one player (Breathe) or two (Breathe II): a steady rhythm uncovers a picture.
/// This runs the rounds and their instructions; each `BreathePlayer` runs its own breaths.
class Breathe : public LevelledTraining {
    Q_OBJECT
    QML_ELEMENT
    /// One key per player.
    Q_PROPERTY(QList<int> playerKeyCodes MEMBER playerKeyCodes)
    Q_PROPERTY(int variant MEMBER variant)
    Q_PROPERTY(AudioSource* audioInstructions MEMBER audioInstructions)
    Q_PROPERTY(AudioSource* audioBlockComplete MEMBER audioBlockComplete)
    Q_PROPERTY(AudioToggleButton* audioToggle MEMBER audioToggle)
    Q_PROPERTY(BreathePerformance* averagePerformancePanel MEMBER averagePerformancePanel)
public:
    static constexpr int MAX_COMPASSION_INDEX = 9;
    static constexpr int BREATHE_1_COMPASSION_BUCKET_SIZE = 6, BREATHE_2_COMPASSION_BUCKET_SIZE = 6;
    /// In percent; for two players, of their mean.
    static constexpr int REQUIRED_SINGLE_PLAYER_ACCURACY = 80, REQUIRED_TWO_PLAYER_ACCURACY = 66;

    QString GameName() const override { return PlayerCount() == 1 ? "Breathe" : "BreatheII"; }
    int PlayerCount() const { return int(playerKeyCodes.size()); }
    Qt::Key KeyOf(int player) const { return Qt::Key(playerKeyCodes.value(player)); }
    /// How many breaths make a player's own range.
    int BreathSamples() const { return level < 4 ? 3 : level < 7 ? 2 : 1; }

    void DidTapStart() override;
    Q_INVOKABLE void StopAudioAndStart() { DidTapStart(); }
    void DidTapPauseRestart() override;

    // For the players.
    void DidRecordBreath();
    /// Only the first call of a round counts.
    void EndBlock();

private:
    BlockCodes Codes() const override;
    bool PlaysSound() const override { return true; }
    void OnStart() override;
    void OnFrame() override;
    void SetupBlock() override;
    void InitGame() override;
    Routine StartGame(int startCode) override;
    void EndGame() override;

    void SetupPlayers();
    int CompassionIndex() const { return gameVariant->CompassionIndex(); }
    void ShowInstructions(bool ofCompassion);
    void PlayInstructions();
    void DidTapNext();
    void HandleAudioToggleEvent(bool isOn);
    bool IsGoodRound() const;
    void RevealComplete();

    QList<int> playerKeyCodes;
    int variant = 1;
    AudioSource* audioInstructions = nullptr;
    AudioSource* audioBlockComplete = nullptr;
    AudioToggleButton* audioToggle = nullptr;
    BreathePerformance* averagePerformancePanel = nullptr; ///< optional

    Button nextButton;
    Picture background;
    QList<BreathePlayer*> players;
    QList<BreathePerformance*> breathePerformancePanels;
    std::unique_ptr<IBreatheVariant> gameVariant;
    int currentBlock = 0; ///< the round's number at this level
    int finishedRoundAtLevel = 0;
    int revealsComplete = 0;
};
