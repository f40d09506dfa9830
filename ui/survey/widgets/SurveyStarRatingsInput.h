#pragma once

#include "ui/survey/validators/Validator.h"
#include "ui/survey/widgets/SurveyStarInput.h"

/// A rating by the stars below it. `StarField` is its look.
class SurveyStarRatingsInput : public Validator {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The number of stars; 0 before a choice.
    int Value() const { return value; }
    bool IsValid() override { return Mark(value > 0); }

protected:
    void OnStart() override;

private:
    void DidTap(SurveyStarInput* star);

    int value = 0;
    QList<SurveyStarInput*> stars;
};
