#pragma once

#include "tasks/base/QVGameBase.h"

class QVAssessment : public QVGameBase {
    Q_OBJECT
    QML_ANONYMOUS
protected:
    /// Stops the timer, writes the exit marker and records block `blockIndex`, the practice too.
    void EndBlock();
};
