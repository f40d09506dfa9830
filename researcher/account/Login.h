#pragma once

#include "core/api/APIDelegate.h"
#include "researcher/account/AccountForm.h"
#include "ui/forms/FormCheck.h"
#include "ui/inputs/QVInputField.h"

namespace ResearcherUI {

class Login : public AccountForm {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto SceneName = "ResearcherLogin";
    static constexpr auto RESEARCHER_LOGGED_IN_EVENT = "ResearcherUI.Login.ResearcherLoggedInEvent";

    Login() : AccountForm("Login") {}

private:
    QVInputField* SetupComponents() override;
    void CheckValues(FormCheck& check) override;
    void Send(const APIDelegate& answered) override;
    void DidSucceed(const Json& answer) override;
    bool FadesErrorOnConfirm() const override { return false; }

    QVInputField* password = nullptr;
    // As they were sent: the fields can be edited while the call is under way.
    QString rid;
    bool wantsPasswordChange = false;
};

} // namespace ResearcherUI
