/*
 * Completes a password reset with the address that ForgotPassword stored, the code and the new
 * password. The checks run from the password's confirmation back to the code.
 */
#include "researcher/account/NewPassword.h"

#include "core/api/Researchers.h"
#include "platform/storage/Preferences.h"

namespace ResearcherUI {

QVInputField* NewPassword::SetupComponents() {
    email->SetText(Preferences::GetString(EMAIL_PREFERENCE));
    code = Field("Code");
    password = Field("Password");
    confirmPassword = Field("ConfirmPassword");
    return password;
}

void NewPassword::CheckValues(FormCheck& check) {
    check.Expect(confirmPassword, FormCheck::Trim(confirmPassword) == FormCheck::Trim(password),
                 "PasswordsDontMatchError");
    // Needed besides the comparison above, because two blank fields match each other.
    check.NotBlank(password, "PasswordErrorBlank");
    check.NotBlank(code, "ConfirmationCodeErrorBlank");
}

void NewPassword::Send(const APIDelegate& answered) {
    rapi->NewPassword(email->Text(), code->Text(), password->Text(), answered);
}

} // namespace ResearcherUI
