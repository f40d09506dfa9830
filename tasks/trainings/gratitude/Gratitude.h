#pragma once

#include "tasks/base/SurveyTraining.h"

/// One question, answered with one tap on a numbered button.
class Gratitude : public SurveyTraining {
    Q_OBJECT
    QML_ELEMENT
public:
    QString GameName() const override { return "Gratitude"; }

private:
    BlockCodes Codes() const override;
    void OnStart() override;
    void SetupBlock() override;
    /// The button's name is its value.
    void DidTapResponse(const Button& button);
    void EndBlock();
    Routine Close();

    QList<QQuickItem*> responseButtons;
    bool hasAsked = false; ///< the question's marker has been written
};
