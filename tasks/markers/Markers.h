#pragma once

#include "platform/scene/Component.h"

/// Keeps one object tagged "markers" across scene loads.
class Markers : public Component {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnCreate() override {
        const qsizetype count = FindAllWithTag("markers").size();
        Log::Info("{0} markers found!", count);
        if (count > 1)
            Destroy(Item());
        else
            KeepAcrossScenes(Item());
    }
};
