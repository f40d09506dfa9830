#pragma once

#include "core/util/Dice.h"
#include "tasks/base/TwoChoiceAssessment.h"

/// A flanker task: which way does the middle fish face, whatever its neighbours do?
class MiddleFish : public TwoChoiceAssessment {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Also the stimulus markers. Top or bottom is the row; left or right is the middle fish.
    enum StimType {
        CongruentTopLeft = 1,
        CongruentBottomLeft,
        CongruentTopRight,
        CongruentBottomRight,
        IncongruentTopLeft,
        IncongruentBottomLeft,
        IncongruentTopRight,
        IncongruentBottomRight,
    };

    static bool IsCongruent(int stim) { return stim <= CongruentBottomRight; }
    static bool IsAccurateResponse(int stim, Response response);

    QString GameName() const override { return variation == 1 ? "MiddleFish" : "MiddleFishII"; }

private:
    BlockCodes Codes() const override;
    void OnStart() override;
    void ResetBlock() override;
    void HideTrialElements() override;
    void HandleResponseKeys() override;
    RoutineOf<Trial> PlayTrial() override;

    Dice<int> GenerateStims(int count) const;
    /// Gives the row, still hidden.
    QQuickItem* ArrangeFish(int stim) const;

    QQuickItem* fishUpPanel = nullptr;
    QQuickItem* fishDownPanel = nullptr;
    Dice<int> stimDice;
};
