#pragma once

#include "platform/controls/Controls.h"
#include "platform/scene/Component.h"

/// Makes the text input on its object the start of the keyboard's round. Tab and Shift+Tab themselves are
/// Qt's: they go through the controls in the order of the scene and wrap at both ends.
class TextInputTabSupport : public Component {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnStart() override {
        if (const TextInput input(Item()); input.Has("cursorPosition"))
            input.Select();
    }
};
