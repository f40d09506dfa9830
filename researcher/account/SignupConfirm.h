/*
 * Declares the form that confirms a signup; as it doesn't override DidSucceed, its view must
 * contain a SuccessDialog.
 */
#pragma once

#include "core/api/APIDelegate.h"
#include "researcher/account/AccountForm.h"
#include "ui/forms/FormCheck.h"
#include "ui/inputs/QVInputField.h"

namespace ResearcherUI {

class SignupConfirm : public AccountForm {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto FormName = "ResearcherSignupConfirm";

private:
    QVInputField* SetupComponents() override;
    void CheckValues(FormCheck& check) override;
    void Send(const APIDelegate& answered) override;

    // Null until SetupComponents binds it.
    QVInputField* code = nullptr;
};

} // namespace ResearcherUI
