#pragma once

#include "tasks/assessments/go/GoAssessment.h"

/// A go/no-go task: tap for the green picture, and hold back for every other colour.
class GoGreen : public GoAssessment {
    Q_OBJECT
    QML_ELEMENT
public:
    GoGreen();

    QString GameName() const override { return "GoGreen"; }

private:
    BlockCodes Codes() const override;
    void OnStart() override;
    void ResetBlock() override;
    RoutineOf<Trial> PlayTrial() override;
};
