/*
 * Signs a researcher up. The typed authorization code is enciphered and compared with the build
 * setting during the checks. After a successful call the address is stored and the confirmation
 * form opens.
 */
#include "researcher/account/Signup.h"

#include "core/api/Researchers.h"
#include "core/util/CryptoExtensions.h"
#include "platform/base/BuildSettings.h"
#include "platform/storage/Preferences.h"
#include "researcher/account/Login.h"
#include "researcher/account/SignupConfirm.h"

namespace ResearcherUI {

QString Signup::ResearchAuthorizationPass() {
    return BuildSettings::Get().Text("researchAuthorizationPass");
}

QVInputField* Signup::SetupComponents() {
    password = Field("Password");
    confirmPassword = Field("ConfirmPassword");
    researchAuthorization = Field("ResearchAuthorization");
    Link("Login", Login::SceneName);
    // Leads to the confirmation without a call, for a researcher who has already signed up.
    Link("Confirm", SignupConfirm::FormName);
    return email;
}

void Signup::CheckValues(FormCheck& check) {
    // A blank code skips the comparison, so the field gets one error and not two.
    if (check.NotBlank(researchAuthorization, "ResearcherAuthorizationErrorBlank"))
        check.Expect(researchAuthorization,
                     CryptoExtensions::Encrypt(researchAuthorization->Text()) == ResearchAuthorizationPass(),
                     "InvalidResearchAuthorizationError");
    check.NotBlank(confirmPassword, "PasswordErrorBlank");
    // The confirmation is compared only once there is a password to compare it with.
    if (check.NotBlank(password, "PasswordErrorBlank"))
        check.Expect(confirmPassword, confirmPassword->Text() == password->Text(), "PasswordsDontMatchError");
}

void Signup::Send(const APIDelegate& answered) {
    rapi->Signup(email->Text(), password->Text(), answered);
}

void Signup::DidSucceed(const Json&) {
    // Must precede the change of scene: SignupConfirm fills its address field from this
    // preference.
    Preferences::SetString(EMAIL_PREFERENCE, email->Text());
    GoTo(SignupConfirm::FormName);
}

} // namespace ResearcherUI
