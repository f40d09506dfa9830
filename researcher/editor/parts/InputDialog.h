#pragma once

#include "ui/dialogs/Dialog.h"
#include "ui/inputs/QVInputField.h"
#include "ui/progress/MicroOpProgressSpinner.h"
#include "ui/progress/QVActionButton.h"

namespace ResearcherUI {

/// A dialog that asks for one text. `InputDialogView` is its look.
class InputDialog : public Dialog {
    Q_OBJECT
    QML_ANONYMOUS
public:
    /// Also clears it.
    void Show() override;
    /// Makes it ready for a new text.
    void Clear();
    void SetState(ProgressState state) { okButton->SetState(state); }

    // These work on the field; those of `Dialog` work on the dialog's own error line.
    void ShowError(const QString& key, const QStringList& replacements = {});
    void HideError() { inputField->HideErrorImmediate(); }
    void HideErrorAndActivateField();

protected:
    void OnCreate() override;
    virtual void DidTapOk() = 0;
    virtual void DidTapCancel() { Hide(); }
    /// Trims and lower-cases the field in place, and gives its text.
    QString Normalize();

    QVInputField* inputField = nullptr;

private:
    QVActionButton* okButton = nullptr;
};

} // namespace ResearcherUI
