#pragma once

#include "platform/controls/Controls.h"
#include "platform/scene/Component.h"

/// Shows the state of an operation as one of five elements. A result goes back to `NORMAL` after 3 s.
/// The look (`StateIcons`) has "Normal" as a child and templates for the other four, built when first shown:
/// most operations never start, and a list of a hundred buttons opens the quicker for it.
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
    /// The element that shows `value`, built now if it was not yet.
    QQuickItem* ElementOf(ProgressState value);
    /// From now on an element of `source`, built under `parent` when first needed, shows `value`.
    void ShowWith(ProgressState value, QQmlComponent* source, QQuickItem* parent);

private:
    struct Element {
        QQuickItem* item = nullptr;
        QQmlComponent* source = nullptr;
        QQuickItem* parent = nullptr;
    };

    ProgressState state = ProgressState::NORMAL;
    std::array<Element, 5> elements;
};

using ProgressState = MicroOpProgressSpinner::ProgressState;
