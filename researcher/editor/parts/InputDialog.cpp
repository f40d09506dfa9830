/*
 * Runs the shared cycle of the one-text dialogs: it binds the field and buttons once, empties them
 * on each showing, and routes OK to the subclass. Cancel and dismissal end in the same handler.
 */
#include "researcher/editor/parts/InputDialog.h"

#include "platform/controls/Controls.h"

namespace ResearcherUI {

void InputDialog::OnCreate() {
    Dialog::OnCreate();
    // The look must contain at least one input field; the first one found is used.
    inputField = GetComponentsInTree<QVInputField>(Item()).first();
    okButton = GetComponent<QVActionButton>(Child("DialogBg/Panel/Ok"));
    okButton->OnClick({this, &InputDialog::DidTapOk});
    Button(Child("DialogBg/Panel/Cancel")).OnClick({this, &InputDialog::DidTapCancel});
    Handle(Item()).On("dismissed", {this, &InputDialog::DidTapCancel});
}

void InputDialog::Show() {
    Dialog::Show();
    Clear();
}

void InputDialog::Clear() {
    SetState(ProgressState::NORMAL);
    inputField->SetText({});
    HideErrorAndActivateField();
}

void InputDialog::ShowError(const QString& key, const QStringList& replacements) {
    inputField->ShowError(key, replacements);
}

void InputDialog::HideErrorAndActivateField() {
    HideError();
    inputField->ShowFocus();
}

QString InputDialog::Normalize() {
    // Written back, so the user sees what is submitted: " Ab1 " becomes "ab1".
    inputField->SetText(inputField->Text().trimmed().toLower());
    return inputField->Text();
}

} // namespace ResearcherUI
