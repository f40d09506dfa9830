/*
 * Asks before a team is deleted; showing it resets the Yes button, which still carries the outcome
 * of the previous deletion.
 */
#pragma once

#include "ui/dialogs/Dialog.h"
#include "ui/progress/MicroOpProgressSpinner.h"
#include "ui/progress/QVActionButton.h"

namespace ResearcherUI {

class ConfirmMessageGroupDeletionDialog : public Dialog {
    Q_OBJECT
    QML_ELEMENT
public:
    void Show() override {
        Dialog::Show();
        YesButton()->SetState(ProgressState::NORMAL);
    }
    QVActionButton* YesButton() const { return GetComponent<QVActionButton>(Child("DialogBg/Panel/Yes")); }
};

} // namespace ResearcherUI
