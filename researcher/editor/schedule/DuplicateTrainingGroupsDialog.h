#pragma once

#include "researcher/editor/parts/EditorHelpers.h"
#include "researcher/editor/parts/InputDialog.h"
#include "ui/dialogs/Dialog.h"

namespace ResearcherUI {

/// Asks for a number of copies.
class DuplicateTrainingGroupsDialog : public InputDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Called with the number of copies.
    using DidAskToDuplicateTrainingGroupsDelegate = Callback<int>;

    DidAskToDuplicateTrainingGroupsDelegate callback;

private:
    void DidTapOk() override {
        if (const int copies = WholeNumber(inputField->Text()).value_or(0); copies > 0)
            callback(copies);
        else
            Dialog::ShowError("EnterAPositiveInteger");
    }
};

} // namespace ResearcherUI
