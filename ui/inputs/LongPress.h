#pragma once

#include "platform/scene/Component.h"

/// Clicks when the button on its object is pressed, and again ever faster while it is held.
class LongPress : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double minRepeatTime MEMBER minRepeatTime)
    Q_PROPERTY(double maxRepeatTime MEMBER maxRepeatTime)
    Q_PROPERTY(int steps MEMBER steps)
public:
    void FireClickEvent() { emit onClick(); }

signals:
    void onClick();

protected:
    void OnStart() override;
    void OnDeactivated() override { repeating.Stop(); }

private:
    void DidPress();
    Routine Repeat();

    double minRepeatTime = 0.5, maxRepeatTime = 1;
    int steps = 12;
    RoutineHandle repeating;
};
