/*
 * Asks how many logins to make and passes on only counts from 1 to 50.
 */
#pragma once

#include "researcher/editor/parts/EditorHelpers.h"
#include "researcher/editor/parts/InputDialog.h"

namespace ResearcherUI {

class GenerateLoginsDialog : public InputDialog {
    Q_OBJECT
    QML_ELEMENT
public:
    Callback<int> OnTapGenerate;

private:
    static constexpr int MOST_LOGINS = 50;

    void DidTapOk() override {
        // Text that is no whole number becomes 0 and so fails the range too.
        if (const int count = WholeNumber(inputField->Text()).value_or(0); count >= 1 && count <= MOST_LOGINS)
            OnTapGenerate(count);
        else
            ShowError("LoginGenerationParameterError");
    }
};

} // namespace ResearcherUI
