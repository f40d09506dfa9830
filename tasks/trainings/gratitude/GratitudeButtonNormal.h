#pragma once

#include "platform/controls/Handle.h"
#include "platform/scene/Component.h"

/// Readies an answer button for its next tap when it has come back to rest.
class GratitudeButtonNormal : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void OnStateEnter() { Handle(Item()).Set("wasTapped", false); }
};
