/*
 * A dialog that its owner drives: the owner sets the button's state, reveals the progress parts
 * and listens for the tap. The linked parts are public, so the owner can also reach them directly.
 */
#pragma once

#include "ui/dialogs/Dialog.h"
#include "ui/forms/ErrorPanel.h"
#include "ui/progress/DoubleRadialProgressBar.h"
#include "ui/progress/QVActionButton.h"

/// A dialog that shows an upload's progress.
class SessionCompleteDialog : public Dialog {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DoubleRadialProgressBar* progressBar MEMBER ProgressBar)
    Q_PROPERTY(QQuickItem* progressLabel MEMBER ProgressLabel)
    Q_PROPERTY(ErrorPanel* responseError MEMBER ResponseError)
    Q_PROPERTY(QVActionButton* okButton MEMBER OkButton)
public:
    // Does not close the dialog; that is left to whoever receives the signal.
    Q_INVOKABLE void DidTapOk() { emit OnTapOk(this); }
    // `OkButton` must be linked before this and `SetState` are called, as neither tests it.
    void SetOkButtonEnabledTo(bool enabled) { OkButton->SetInteractable(enabled); }
    void SetState(ProgressState state) { OkButton->SetState(state); }
    void ShowProgressBar();

    DoubleRadialProgressBar* ProgressBar = nullptr;
    QQuickItem* ProgressLabel = nullptr;
    ErrorPanel* ResponseError = nullptr;
    QVActionButton* OkButton = nullptr;

signals:
    void OnTapOk(SessionCompleteDialog* dialog);
};
