/*
 * Asks for a password reset for the typed address and moves on to the form that completes it.
 */
#include "researcher/account/ForgotPassword.h"

#include "core/api/Researchers.h"
#include "platform/storage/Preferences.h"
#include "researcher/account/NewPassword.h"

namespace ResearcherUI {

void ForgotPassword::Send(const APIDelegate& answered) {
    rapi->ForgotPassword(email->Text(), answered);
}

void ForgotPassword::DidSucceed(const Json&) {
    // Stored before the scene changes, since NewPassword reads it in its setup.
    Preferences::SetString(EMAIL_PREFERENCE, email->Text());
    GoTo(NewPassword::FormName);
}

} // namespace ResearcherUI
