#pragma once

#include "core/util/Dice.h"
#include "tasks/assessments/luckydoor/Payoffs.h"
#include "tasks/base/TimedAssessment.h"

class LuckyDoorStim;

/// A choice task: two doors pay from two hidden series. There is no time limit and no wrong answer.
class LuckyDoor : public TimedAssessment {
    Q_OBJECT
    QML_ELEMENT
public:
    QString GameName() const override { return variation == 1 ? "LuckyDoor" : "LuckyDoorII"; }
    void DidTapDoor(int index);
    Q_INVOKABLE void DidTapLeftButton() { DidTapDoor(0); }
    Q_INVOKABLE void DidTapRightButton() { DidTapDoor(1); }

private:
    enum class LastFeedback { Nil, Positive, Negative };

    BlockCodes Codes() const override;
    void OnStart() override;
    void ResetBlock() override;
    void HideTrialElements() override;
    void HandleResponseKeys() override;
    RoutineOf<Trial> PlayTrial() override;
    void ShowResults() override { ShowWinnings(); }

    void BindDoors();
    void AssignSeriesForBlock(int block);
    /// Shows `element` alone, marks its onset and holds it.
    Routine Present(QQuickItem* element, int code, double seconds);
    /// After `TakeResponse` has marked the choice: draws the door's payoff and marks its series and value.
    void LogResponse(int responseCode);
    void ShowWinnings();

    QQuickItem *stim = nullptr, *response = nullptr, *coinTally = nullptr, *finalCoinTally = nullptr;
    QQuickItem *positiveFeedback = nullptr, *negativeFeedback = nullptr;
    LuckyDoorStim* choice = nullptr;

    std::optional<Payoffs> payoffs;
    QList<Dice<int>> seriesDice; ///< by door, each named after its column
    int choiceDisplayCode = 0;   ///< the marker of the chosen door
    int scoreForThisTrial = 0;
    qint64 cumulative = 0;
    LastFeedback lastFeedback = LastFeedback::Nil;
};
