#pragma once

#include "ui/dialogs/Dialog.h"

namespace ResearcherUI {

class ConfirmTrainingGroupDeletionDialog : public Dialog {
    Q_OBJECT
    QML_ELEMENT
public:
    using DidConfirmTrainingGroupDeletion = Callback<>;

    /// Runs `callback` once, however often the button is tapped.
    Q_INVOKABLE void DidTapOk() { std::exchange(callback, {})(); }

    DidConfirmTrainingGroupDeletion callback;
};

} // namespace ResearcherUI
