#pragma once

#include "tasks/assessments/go/GoAssessment.h"

/// A go/wait task: tap at once for the target; for any other picture, only after the cue has flashed.
class GoWait : public GoAssessment {
    Q_OBJECT
    QML_ELEMENT
public:
    GoWait();

    QString GameName() const override { return variation == 1 ? "GoWait" : "GoWaitII"; }

private:
    BlockCodes Codes() const override;
    void OnStart() override;
    void ResetBlock() override;
    RoutineOf<Trial> PlayTrial() override;

    /// The window of a non-target. A tap or a pause cuts its waits short, but every marker is still written.
    Routine WaitOutTheFlash();
};
