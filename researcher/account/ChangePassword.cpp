/*
 * Lets a logged-in researcher replace the password. The address is taken from the session and
 * locked, so the call concerns the account that is logged in.
 */
#include "researcher/account/ChangePassword.h"

#include "core/api/Researchers.h"
#include "core/session/Session.h"

namespace ResearcherUI {

QVInputField* ChangePassword::SetupComponents() {
    // Needs a filled researcher session: this text is what Send passes on as the account.
    email->SetText(session->researcherSession->uid);
    email->SetInteractable(false);
    oldPassword = Field("OldPassword");
    newPassword = Field("NewPassword");
    confirmNewPassword = Field("ConfirmNewPassword");
    return oldPassword;
}

void ChangePassword::CheckValues(FormCheck& check) {
    check.NotBlank(confirmNewPassword, "PasswordErrorBlank");
    check.NotBlank(newPassword, "PasswordErrorBlank");
    // Two empty fields are equal, so this can't replace the blank checks.
    check.Expect(confirmNewPassword, confirmNewPassword->Text() == newPassword->Text(),
                 "PasswordsDontMatchError");
    check.NotBlank(oldPassword, "PasswordErrorBlank");
}

void ChangePassword::Send(const APIDelegate& answered) {
    rapi->ChangePassword(email->Text(), oldPassword->Text(), newPassword->Text(), answered);
}

} // namespace ResearcherUI
