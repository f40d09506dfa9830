#pragma once

#include "tasks/base/QVTraining.h"

class BreathePerformance;

/// A training played in rounds of one minute per level, until the session's time is up. Three good rounds
/// raise the level. Its scene has a `RoundBar` and a "State/Performance" panel with a "Text".
class LevelledTraining : public QVTraining {
    Q_OBJECT
    QML_ANONYMOUS
    /// Of the round that was set up last.
    Q_PROPERTY(int level READ Level NOTIFY roundPrepared)
public:
    static constexpr int MAX_LEVEL = 10, LEVEL_UP_AFTER = 3;

    int Level() const { return level; }
    int SecondsForThisBlock() const { return level * 60; }
    bool IsTimeUp() const { return gameTimer.HasReached(secondsPerSession); }
    bool IsBlockComplete() const { return blockTimer.HasReached(SecondsForThisBlock()); }

    /// On to the next round, or to the portal when the session's time is up.
    void DidTapPerformanceOk() override;

signals:
    void roundPrepared();

protected:
    struct Gauge {
        BreathePerformance* panel;
        double focus;
    };

    void OnStart() override;

    /// Only the first player's good rounds are carried over from the last session.
    void LoadLevel(int playerCount);
    /// Counts a finished round. True when it has won the next level.
    bool CountRound(bool isGood);
    /// Writes the start or resume marker, and starts both timers.
    void BeginPlay(int startCode);
    /// Keeps the time played so far, and brings up the pause panel.
    void PausePlay();
    /// Saves the session's one record when its time is up, and otherwise only reports lost lines.
    void SaveRound();
    /// Fades to the performance screen, where the gauges then count up.
    void TransitionToProgressReport(int shownLevel, const QList<Gauge>& gauges);

    int secondsPerSession = 0;
    GameTimer blockTimer; ///< the round's; `gameTimer` is the session's
    ProgressBar* blockProgressBar = nullptr;
    Label closingText;

private:
    void LevelUp();

    QList<int> greaterThan80PercentAtThisLevel; ///< good rounds, by player
};
