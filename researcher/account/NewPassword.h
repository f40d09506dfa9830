/*
 * Declares the form for the second step of a password reset, with its own fields on top of the
 * base class's e-mail address.
 */
#pragma once

#include "core/api/APIDelegate.h"
#include "core/model/QVException.h"
#include "researcher/account/AccountForm.h"
#include "ui/forms/ErrorPanel.h"
#include "ui/forms/FormCheck.h"
#include "ui/inputs/QVInputField.h"

namespace ResearcherUI {

/// Sets a new password with the code that `ForgotPassword` had sent.
class NewPassword : public AccountForm {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto FormName = "ResearcherNewPassword";

private:
    QVInputField* SetupComponents() override;
    void CheckValues(FormCheck& check) override;
    void Send(const APIDelegate& answered) override;
    // Shows the message itself, where the base class passes it on as a key with parameters.
    void ShowFailure(const QVException& error) override { responseError->SetPlainMessage(error.message); }
    // An answer whose "code" is present and not 200 therefore counts as a failure.
    bool AnswerMayCarryError() const override { return true; }

    // Null until SetupComponents binds them.
    QVInputField *code = nullptr, *password = nullptr, *confirmPassword = nullptr;
};

} // namespace ResearcherUI
