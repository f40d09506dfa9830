/*
 * Declares the signup form, which adds a password, its confirmation and an authorization code to
 * the base class's e-mail address.
 */
#pragma once

#include "core/api/APIDelegate.h"
#include "core/model/QVException.h"
#include "researcher/account/AccountForm.h"
#include "ui/forms/ErrorPanel.h"
#include "ui/forms/FormCheck.h"
#include "ui/inputs/QVInputField.h"

namespace ResearcherUI {

class Signup : public AccountForm {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto FormName = "ResearcherSignup";

    // Names the submit button. The base class's default, "Confirm", is here the button that links
    // to the confirmation form.
    Signup() : AccountForm("Signup") {}

    /// The code that a researcher needs to sign up, enciphered.
    static QString ResearchAuthorizationPass();

private:
    QVInputField* SetupComponents() override;
    void CheckValues(FormCheck& check) override;
    void Send(const APIDelegate& answered) override;
    void DidSucceed(const Json& answer) override;
    // A failure reported inside the answer keeps DidSucceed from storing the address and moving
    // on.
    bool AnswerMayCarryError() const override { return true; }
    /// Its messages take no replacements.
    void ShowFailure(const QVException& error) override { responseError->SetMessageKey(error.message); }

    // Null until SetupComponents binds them.
    QVInputField *password = nullptr, *confirmPassword = nullptr, *researchAuthorization = nullptr;
};

} // namespace ResearcherUI
