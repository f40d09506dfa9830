/*
 * Plays a sideways punch on its object when `Now` is invoked, shaped by three values that QML can
 * set.
 */
#pragma once

#include "platform/loop/Tween.h"
#include "platform/scene/Component.h"

/// Shakes its object sideways.
class ShakeNo : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int strength MEMBER strength)
    Q_PROPERTY(double duration MEMBER duration)
    Q_PROPERTY(int vibrato MEMBER vibrato)
public:
    Q_INVOKABLE void Now() {
        Tween::PunchPosition(Item(), {.by = QPointF(strength, 0), .vibrato = vibrato}, duration);
    }

private:
    // Used as the x part of the punch; y is 0.
    int strength = 20;
    double duration = 3;
    int vibrato = 10;
};
