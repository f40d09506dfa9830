/*
 * A dialog whose OK button reports through a callback and then hides it.
 */
#pragma once

#include "ui/dialogs/Dialog.h"

namespace ResearcherUI {

class CriticalErrorDialog : public Dialog {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void DidTapOk() {
        OnTapOk(true);
        Hide();
    }

    Callback<bool> OnTapOk;
};

} // namespace ResearcherUI
