/*
 * Declares the form that starts a password reset, which needs no field besides the base class's
 * e-mail address.
 */
#pragma once

#include "core/api/APIDelegate.h"
#include "researcher/account/AccountForm.h"
#include "ui/inputs/QVInputField.h"

namespace ResearcherUI {

class ForgotPassword : public AccountForm {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto FormName = "ResearcherForgotPassword";

private:
    // The base class binds `email` before it calls this, so the pointer is already set.
    QVInputField* SetupComponents() override { return email; }
    void Send(const APIDelegate& answered) override;
    void DidSucceed(const Json& answer) override;
    bool FadesErrorOnConfirm() const override { return false; }
};

} // namespace ResearcherUI
