#pragma once

#include "ui/progress/ProgressBar.h"

/// Two rings: the bar on its own object and the bar on the child "Inner".
class DoubleRadialProgressBar : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    ProgressBar* Outer() const { return GetComponent<ProgressBar>(Item()); }
    ProgressBar* Inner() const { return GetComponent<ProgressBar>(Child("Inner")); }
    void SetAnimateProgress(bool animate) { Outer()->animateProgress = Inner()->animateProgress = animate; }
};
