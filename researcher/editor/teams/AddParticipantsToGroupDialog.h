#pragma once

#include "platform/controls/Controls.h"
#include "researcher/editor/teams/MessageGroupUI.h"
#include "ui/dialogs/Dialog.h"
#include "ui/inputs/QVInputField.h"
#include "ui/progress/MicroOpProgressSpinner.h"
#include "ui/progress/QVActionButton.h"

namespace ResearcherUI {

/// Asks for a site and participant numbers. All teams share it, and only the one that opened it hears it.
class AddParticipantsToGroupDialog : public Dialog {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Keeps the chosen site when it is among `names`.
    void SetStudySites(const QStringList& names);
    void ShowFor(MessageGroupUI* editor);
    bool IsOpenFor(const MessageGroupUI* editor) const;
    void Close();

    void ShowSuccess();
    void ShowFailure(const QString& key, const QStringList& replacements = {});

private:
    void OnCreate() override;
    void ClearInputField();
    void DidTapAdd();
    void DidTapDone();
    void Send(bool closeOnSuccess);
    QString Typed() const { return inputField->Text().trimmed(); }

    Dropdown sites;
    QVInputField* inputField = nullptr;
    QVActionButton* addButton = nullptr;
    QPointer<MessageGroupUI> listener;
};

} // namespace ResearcherUI
