#pragma once

#include "core/catalogue/TaskConfig.h"
#include "researcher/editor/parts/InputDialog.h"

namespace ResearcherUI {

/// Asks for the access phrase before a participant's cloud data is deleted.
class ConfirmS3DeletionDialog : public InputDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Asks about the participant; `confirmed` becomes `OnConfirmDeletion`.
    void ShowForUI(const QString& pid, Callback<> confirmed) {
        OnConfirmDeletion = std::move(confirmed);
        SetMessage("Participants.DeleteText", {pid});
        Show();
    }

    /// Runs once.
    Callback<> OnConfirmDeletion;

private:
    void DidTapOk() override {
        if (inputField->Text().trimmed() != TaskConfig::CONFIRM_S3_DEL_ACK()) {
            ShowError("PasswordErrorIncorrect");
            inputField->ShowFocus();
            return;
        }
        std::exchange(OnConfirmDeletion, {})();
        Hide();
    }
};

} // namespace ResearcherUI
