#pragma once

#include "tasks/base/QVGameBase.h"

class QVTraining : public QVGameBase {
    Q_OBJECT
    QML_ANONYMOUS
public:
    /// The start marker of the trainings that carry their level in it.
    int LSLCodeStartWithLevel() const { return LslCodeStart() + 100 * (level - 1) + (playsAtThisLevel - 1); }

protected:
    int level = -1; ///< until the training loads it from the task tracker
    int playsAtThisLevel = 0;
};
