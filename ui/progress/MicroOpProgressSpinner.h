#pragma once

#include "platform/controls/Controls.h"
#include "platform/scene/Component.h"

/// Shows the state of an operation as one of five children. A result goes back to `NORMAL` after 3 s.
class MicroOpProgressSpinner : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    enum class ProgressState { NORMAL, SELECTED, WAITING, FAILED, SUCCEEDED };
    Q_ENUM(ProgressState)

    ProgressState State() const { return state; }
    /// Dropped while the object is inactive.
    void SetState(ProgressState value);
    void RevertToNormal() { SetState(ProgressState::NORMAL); }
    /// Listens to the button on the same object.
    auto OnClick(Callback<> listener) const { return Button(Item()).OnClick(std::move(listener)); }

signals:
    void OnStateChange(MicroOpProgressSpinner* spinner);

protected:
    void OnCreate() override;
    QQuickItem*& ElementOf(ProgressState value) { return elements[size_t(value)]; }

private:
    ProgressState state = ProgressState::NORMAL;
    std::array<QQuickItem*, 5> elements{};
};

using ProgressState = MicroOpProgressSpinner::ProgressState;
