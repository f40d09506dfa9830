#pragma once

#include "core/util/Dice.h"
#include "tasks/assessments/loststar/SpanFinder.h"
#include "tasks/base/TimedAssessment.h"

/// A spatial memory task: was the single star in one of the places that lit a moment ago?
class LostStar : public TimedAssessment {
    Q_OBJECT
    QML_ELEMENT
public:
    enum class Response { Nil, Yes, No };

    QString GameName() const override { return variation == 1 ? "LostStar" : "LostStarII"; }
    /// Yes.
    Q_INVOKABLE void DidTapLeftButton();
    /// No.
    Q_INVOKABLE void DidTapRightButton();

private:
    BlockCodes Codes() const override;
    void OnStart() override;
    void ResetBlock() override;
    void InitGame() override;
    void HideTrialElements() override;
    void HandleResponseKeys() override;
    RoutineOf<Trial> PlayTrial() override;
    std::optional<double> ProgressAfterTrial() override;

    static void Light(Picture place, const QString& sprite);
    void TurnOffStars();

    QList<QQuickItem*> stars; ///< the 16 places
    QQuickItem* responsePanel = nullptr;
    QQuickItem* responseHintPanel = nullptr;
    Dice<Response> stimDice; ///< the right answers
    SpanFinder span;         ///< its threshold lasts for this visit of the screen
    Response response = Response::Nil;
};
