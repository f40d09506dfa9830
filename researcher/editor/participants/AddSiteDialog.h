/*
 * Hands the normalized text to `OnTapAdd`; the dialog itself neither checks it nor hides.
 */
#pragma once

#include "researcher/editor/parts/InputDialog.h"

namespace ResearcherUI {

class AddSiteDialog : public InputDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    Callback<const QString&> OnTapAdd;

private:
    void DidTapOk() override { OnTapAdd(Normalize()); }
};

} // namespace ResearcherUI
