/*
 * Signs a new participant up to a study by name and password, and shows the id that comes back.
 * SetupComponents looks up the fields and connects the buttons before the other methods use them.
 * A tap clears the old errors, CheckInput must pass before the request is sent, and DidSignUp then
 * shows either an error or the dialog with the id. The state of the submit button tells whether a
 * request is under way.
 */
#include "participant/account/ParticipantSignup.h"

#include "core/api/Participants.h"
#include "core/base/Fade.h"
#include "core/base/SceneManagerUtil.h"
#include "core/util/Clipboard.h"
#include "participant/account/ParticipantLogin.h"
#include "ui/dialogs/Dialog.h"
#include "ui/forms/ErrorPanel.h"
#include "ui/forms/FormCheck.h"
#include "ui/inputs/QVInputField.h"
#include "ui/progress/QVActionButton.h"

namespace ParticipantUI {

void ParticipantSignup::OnCreate() {
    QVForm::OnCreate();
    SetupComponents();
}

void ParticipantSignup::SetupComponents() {
    studyName = GetComponent<QVInputField>(Child("InputFields/StudyName"));
    password = GetComponent<QVInputField>(Child("InputFields/Password"));
    confirmPassword = GetComponent<QVInputField>(Child("InputFields/ConfirmPassword"));
    successDialog = GetComponent<Dialog>(Find("SuccessDialog"));
    submit = GetComponent<QVActionButton>(Child("Submit"));
    submit->OnClick({this, &ParticipantSignup::DidTapSubmit});
    Button(Child("BackToLogin")).OnClick({this, [this] { scene->LoadScene(ParticipantLogin::SceneName); }});
    responseError->Hide();
}

void ParticipantSignup::AfterChildrenStart() {
    studyName->ShowFocus();
    password->HideFocus();
    confirmPassword->HideFocus();
    SetActive(successDialog->Item(), false);
    fade->FadeOut();
    QVForm::AfterChildrenStart();
}

void ParticipantSignup::DidTapSubmit() {
    // The checks sit in the callback, so they see the button's state when HideErrors calls back,
    // not as it was at the tap.
    const auto proceed = [this] {
        responseError->FadeOut();
        // A second tap would enrol a second participant.
        if (submit->State() == ProgressState::WAITING || !CheckInput())
            return;
        submit->SetState(ProgressState::WAITING);
        papi->Signup(studyName->Text(), password->Text(), {this, &ParticipantSignup::DidSignUp});
    };
    QVInputField::HideErrors({this, proceed}, {studyName, password, confirmPassword});
}

bool ParticipantSignup::CheckInput() {
    FormCheck check;
    // Worked out before the condition below, so that a blank confirmation is checked even when the
    // password is blank too. The two are compared once both are filled: "abc" with "abd" is a
    // mismatch, "abc" with nothing is just a blank.
    const bool hasConfirmation = check.NotBlank(confirmPassword, "PasswordErrorBlank");
    if (check.NotBlank(password, "PasswordErrorBlank") && hasConfirmation)
        check.Expect(confirmPassword, password->Text() == confirmPassword->Text(), "PasswordsDontMatchError");
    check.Expect(studyName, !studyName->Text().trimmed().isEmpty(), "StudyErrorBlank");
    return check.Finish();
}

void ParticipantSignup::DidSignUp(const Failure& error, const Json& answer) {
    // Reset before the answer is looked at, so that the form can be sent again after an error.
    submit->SetState(ProgressState::NORMAL);
    if (error)
        return responseError->ShowMessage(error->message, {studyName->Text()});
    // The id is expected as the first element of an array. The test for an empty array has to come
    // before front(), which needs an element.
    if (!answer.is_array() || answer.empty() || !answer.front().is_string())
        return responseError->ShowMessage("UnknownError");

    const QString pid = QString::fromStdString(answer.front().get<std::string>());
    // Nothing here stores the id; it is handed over in this dialog and on the clipboard.
    successDialog->SetRawTitleText(pid);
    successDialog->Show();
    Clipboard::Set(pid);
}

void ParticipantSignup::DidTapSuccessOk() {
    scene->LoadScene(ParticipantLogin::SceneName);
}

void ParticipantSignup::TestClipboardCopy() {
    Clipboard::Set("test");
}

} // namespace ParticipantUI
