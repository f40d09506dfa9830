#pragma once

#include "core/base/QVBehaviour.h"
#include "platform/controls/Controls.h"

/// An on/off button that shows one of two pictures. `IconToggle` is its look.
class ToggleButton : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl spriteOn MEMBER OnSprite)
    Q_PROPERTY(QUrl spriteOff MEMBER OffSprite)
    Q_PROPERTY(bool value MEMBER value NOTIFY Redrawn)
public:
    bool Value() const { return value; }
    /// Raises `OnValueChange` even when the value is the same.
    void SetValue(bool on);
    void Toggle() { SetValue(!value); }
    auto OnClick(Callback<> listener) const { return Button(Item()).OnClick(std::move(listener)); }

    QUrl OnSprite, OffSprite;

signals:
    void OnValueChange(ToggleButton* button, bool value);
    void Redrawn();

protected:
    void OnStart() override;

private:
    void Render();

    bool value = false;
};
