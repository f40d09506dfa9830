/*
 * Takes a site and typed numbers, hands them to the team row that opened the dialog and shows the
 * outcome that row reports back. ShowFor sets the listener and Close clears it, so a row can ask
 * through IsOpenFor whether a late answer still has a place to be shown.
 */
#include "researcher/editor/teams/AddParticipantsToGroupDialog.h"

#include "core/base/ComponentExtensions.h"
#include "researcher/editor/parts/EditorHelpers.h"
#include "researcher/editor/teams/MessageGroupUI.h"
#include "ui/dialogs/Dialog.h"
#include "ui/inputs/QVInputField.h"

namespace ResearcherUI {

void AddParticipantsToGroupDialog::OnCreate() {
    Dialog::OnCreate();
    sites = Child("DialogBg/Panel/Sites");
    inputField = ComponentAt<QVInputField>(this, "DialogBg/Panel/Input");
    addButton = ComponentAt<QVActionButton>(this, "DialogBg/Panel/Add");
    addButton->OnClick({this, &AddParticipantsToGroupDialog::DidTapAdd});
    Button(Child("DialogBg/Panel/Done")).OnClick({this, &AddParticipantsToGroupDialog::DidTapDone});
    // Close rather than Hide, so that the listener is cleared as well.
    Handle(Item()).On("dismissed", {this, &AddParticipantsToGroupDialog::Close});
    sites.OnValueChanged({this, [this](int) { HideError(); }});
    inputField->Input().OnValueChanged({this, [this](const QString&) { HideError(); }});
}

void AddParticipantsToGroupDialog::SetStudySites(const QStringList& names) {
    // indexOf gives -1 for a site that is not in the list, which becomes 0, the "Select site"
    // entry; the first name becomes 1.
    const int chosen = int(names.indexOf(ComponentExtensions::SelectedText(sites))) + 1;
    sites.SetOptions(QStringList{"Select site"} + names, chosen);
}

void AddParticipantsToGroupDialog::ShowFor(MessageGroupUI* editor) {
    listener = editor;
    Show();
    ClearInputField();
}

bool AddParticipantsToGroupDialog::IsOpenFor(const MessageGroupUI* editor) const {
    return listener == editor;
}

void AddParticipantsToGroupDialog::Close() {
    listener = nullptr;
    Hide();
}

void AddParticipantsToGroupDialog::ClearInputField() {
    addButton->SetState(ProgressState::NORMAL);
    inputField->SetText({});
    inputField->ShowFocus();
}

void AddParticipantsToGroupDialog::ShowSuccess() {
    ClearInputField();
    // After the clearing, which sets the button to NORMAL.
    addButton->SetState(ProgressState::SUCCEEDED);
}

void AddParticipantsToGroupDialog::ShowFailure(const QString& key, const QStringList& replacements) {
    addButton->SetState(ProgressState::FAILED);
    ShowError(key, replacements);
}

void AddParticipantsToGroupDialog::DidTapAdd() {
    if (sites.Value() == 0)
        ShowError("AddParticipantsToGroupSelectSiteError");
    else if (Typed().isEmpty())
        ShowError("AddParticipantsToGroupInputEmptyError");
    else
        Send(false);
}

// With nothing complete to send, Done simply closes; otherwise the dialog stays until the numbers
// are accepted.
void AddParticipantsToGroupDialog::DidTapDone() {
    if (sites.Value() == 0 || Typed().isEmpty())
        Close();
    else
        Send(true);
}

void AddParticipantsToGroupDialog::Send(bool closeOnSuccess) {
    // The row may have been destroyed while the dialog was open.
    if (!IsAlive(listener))
        return Close();
    // Set before the call, because the row can answer within it, and WAITING would then overwrite
    // that outcome.
    addButton->SetState(ProgressState::WAITING);
    listener->AddParticipantsFromInputString(ComponentExtensions::SelectedText(sites), Typed(),
                                             closeOnSuccess);
}

} // namespace ResearcherUI
