#pragma once

#include "core/util/Dice.h"
#include "tasks/assessments/loststar/SpanFinder.h"
#include "tasks/base/TwoChoiceAssessment.h"

/// A spatial memory task: was the single star in one of the places that lit a moment ago?
class LostStar : public TwoChoiceAssessment {
    Q_OBJECT
    QML_ELEMENT
public:
    QString GameName() const override { return variation == 1 ? "LostStar" : "LostStarII"; }

private:
    BlockCodes Codes() const override;
    void OnStart() override;
    void ResetBlock() override;
    void InitGame() override;
    void HideTrialElements() override;
    RoutineOf<Trial> PlayTrial() override;
    std::optional<double> ProgressAfterTrial() override;

    static void Light(Picture place, const QString& sprite);
    void TurnOffStars();

    QList<QQuickItem*> stars; ///< the 16 places
    QQuickItem* responseHintPanel = nullptr;
    Dice<Response> stimDice; ///< the right answers
    SpanFinder span;         ///< its threshold lasts for this visit of the screen
};
