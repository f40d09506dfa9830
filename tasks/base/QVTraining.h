#pragma once

#include "core/progress/TaskProgressTracker.h"
#include "tasks/base/QVGameBase.h"

class QVTraining : public QVGameBase {
    Q_OBJECT
    QML_ANONYMOUS
public:
    /// The start marker of the trainings that carry their level in it.
    int LSLCodeStartWithLevel() const { return LslCodeStart() + 100 * (level - 1) + (playsAtThisLevel - 1); }

protected:
    /// The session length that the schedule gives.
    int SecondsPerSession() const { return MathUtils::RoundToInt(TaskTracker().sessionMinutes * 60); }

    int level = -1; ///< until the training loads it from the task tracker
    int playsAtThisLevel = 0;
};
