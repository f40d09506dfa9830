#pragma once

#include "platform/scene/Component.h"

class DebugConfig : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool verboseApiCalls MEMBER VerboseApiCalls)
public:
    bool VerboseApiCalls = false; ///< log backend traffic, with its secrets masked
};
