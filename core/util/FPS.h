#pragma once

#include "platform/scene/Component.h"

/// A frame-rate readout for diagnostics; put an `FpsOverlay` into a scene to see it.
class FPS : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fps MEMBER fps NOTIFY fpsChanged)
signals:
    void fpsChanged();

protected:
    void OnFrame() override;

private:
    double timeElapsed = 0;
    double waitFor = 1;
    double smoothedFrameTime = 0;
    QString fps;
};
