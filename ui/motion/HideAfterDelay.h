/*
 * Waits, then fades its object away, either on request or, with `activateOnStart`, without any
 * call.
 */
#pragma once

#include "platform/scene/Component.h"
#include "ui/motion/Anim.h"

/// Fades its object out and deactivates it, `delayInSeconds` after each request.
class HideAfterDelay : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double delayInSeconds MEMBER delayInSeconds)
    Q_PROPERTY(bool activateOnStart MEMBER activateOnStart)
public:
    Q_INVOKABLE void Hide() {
        // The item is looked up when the delay is over, not when the request is made.
        Invoke(delayInSeconds, [this] { Anim::FadeAway(Item()); });
    }

protected:
    void OnStart() override {
        if (activateOnStart)
            Hide();
    }

private:
    double delayInSeconds = 0;
    bool activateOnStart = false;
};
