/*
 * Turns a tap on OK into `OnTapAdd` with the normalized text, after hiding the previous error.
 */
#pragma once

#include "researcher/editor/parts/InputDialog.h"

namespace ResearcherUI {

class AddResearcherDialog : public InputDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    Callback<const QString&> OnTapAdd;

private:
    void DidTapOk() override {
        HideError();
        OnTapAdd(Normalize());
    }
};

} // namespace ResearcherUI
