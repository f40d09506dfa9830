#pragma once

#include "platform/scene/Component.h"

/// Celebrates a finished block. `ConfettiView` is its piece.
class Confetti : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Punches the object at once, and throws the confetti a moment later.
    Q_INVOKABLE void Play();
    Q_INVOKABLE void GenerateParticles() { emit thrown(); }
    Q_INVOKABLE void PunchTransform();

signals:
    void rewound();
    void thrown();
};
