/*
 * Confirms a new account with a code, for the address that Signup stored. Success is left to the
 * base class, whose dialog leads to the login once it is accepted.
 */
#include "researcher/account/SignupConfirm.h"

#include "core/api/Researchers.h"
#include "platform/storage/Preferences.h"
#include "researcher/account/Login.h"

namespace ResearcherUI {

QVInputField* SignupConfirm::SetupComponents() {
    email->SetText(Preferences::GetString(EMAIL_PREFERENCE));
    code = Field("Code");
    Link("Login", Login::SceneName);
    return code;
}

void SignupConfirm::CheckValues(FormCheck& check) {
    check.NotBlank(code, "ConfirmationCodeErrorBlank");
}

void SignupConfirm::Send(const APIDelegate& answered) {
    rapi->ConfirmSignup(email->Text(), code->Text(), answered);
}

} // namespace ResearcherUI
