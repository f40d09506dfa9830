/*
 * Logs a researcher in and opens the portal, or the password change if the typed password ends in
 * "#change". Send keeps the address and that wish, and DidSucceed works with the kept values.
 */
#include "researcher/account/Login.h"

#include "core/api/Researchers.h"
#include "core/base/EventNotificationCenter.h"
#include "core/session/Session.h"
#include "platform/scene/Stage.h"
#include "researcher/account/ChangePassword.h"
#include "researcher/account/ForgotPassword.h"
#include "researcher/account/Signup.h"
#include "researcher/portal/Portal.h"

namespace ResearcherUI {

QVInputField* Login::SetupComponents() {
    password = Field("Password");
    Link("Signup", Signup::FormName);
    Link("ForgotPassword", ForgotPassword::FormName);
    return email;
}

void Login::CheckValues(FormCheck& check) {
    check.NotBlank(password, "PasswordErrorBlank");
}

void Login::Send(const APIDelegate& answered) {
    rid = email->Text();
    wantsPasswordChange = password->Text().endsWith("#change");
    rapi->Login(rid, password->Text(), answered);
}

void Login::DidSucceed(const Json& answer) {
    // The session must accept the answer before the event goes out and the scene changes;
    // otherwise the form stays open.
    if (!session->researcherSession->Cache(rid, answer)) {
        ShowFailure(QVException("IncompleteAnswer"));
        // DidAnswer fades the panel in only on its own failure path, so this late failure has to
        // do it itself.
        return responseError->FadeIn();
    }
    eventNotificationCenter->Notify(RESEARCHER_LOGGED_IN_EVENT);
    Stage::Get().LoadScene(wantsPasswordChange ? ChangePassword::FormName : Portal::FormName);
}

} // namespace ResearcherUI
