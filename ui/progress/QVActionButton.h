#pragma once

#include "ui/progress/MicroOpProgressSpinner.h"

/// A button with a caption ("Text") and, optionally, a spinner ("Spinner") that shows its operation's state.
class QVActionButton : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    ProgressState State() const { return spinner ? spinner->State() : ProgressState::NORMAL; }
    void SetState(ProgressState state);
    void SetTextKey(const QString& key) { buttonText.SetKey(key); }

    auto OnClick(Callback<> listener) const { return Button(Item()).OnClick(std::move(listener)); }
    void SetInteractable(bool value) { Button(Item()).SetInteractable(value); }

protected:
    void OnCreate() override;

private:
    Label buttonText;
    MicroOpProgressSpinner* spinner = nullptr;
};
