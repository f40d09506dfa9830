#pragma once

#include "platform/scene/Component.h"

/// Switches the spoken instructions on and off. `SoundToggle` is its piece.
class AudioToggleButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOn READ IsOn WRITE SetOn NOTIFY isOnChanged)

public:
    bool IsOn() const { return isOn; }
    /// Does not raise `onChange`.
    void SetOn(bool value) {
        isOn = value;
        emit isOnChanged();
    }
    void FireOnChangeEvent() { onChange(isOn); }

    Q_INVOKABLE void DidTap() {
        SetOn(!isOn);
        FireOnChangeEvent();
    }

    Callback<bool> onChange;

signals:
    void isOnChanged();

private:
    bool isOn = false;
};
