/*
 * Runs the course that the account forms share. A tap on submit hides the old field errors, then
 * the values are checked, the subclass sends its call, and the answer ends in DidSucceed or
 * ShowFailure. The submit button's WAITING state spans the call and keeps a second one from
 * starting.
 */
#include "researcher/account/AccountForm.h"

#include "core/base/Fade.h"
#include "platform/controls/Controls.h"
#include "platform/records/RecordJson.h"
#include "platform/scene/Stage.h"
#include "researcher/account/Login.h"
#include "ui/forms/ErrorPanel.h"
#include "ui/progress/MicroOpProgressSpinner.h"

namespace ResearcherUI {

namespace {

// No code, or 200, means success. A code of 400 with a message that isn't text gives
// "UnknownError".
Failure ErrorCarriedBy(const Json& answer) {
    if (!answer.contains("code") || answer["code"] == 200)
        return std::nullopt;
    const Json& message = Records::Member(answer, "message");
    return QVException(message.is_string() ? message.get<QString>() : "UnknownError");
}

} // namespace

void AccountForm::OnCreate() {
    QVForm::OnCreate();
    email = Field("Email");
    // Comes after `email` is bound, because subclasses use that field in their setup.
    firstField = SetupComponents();
    submit = GetComponent<QVActionButton>(Child(submitName));
    submit->OnClick({this, &AccountForm::DidTapSubmit});
    if (QQuickItem* view = TryChild("SuccessDialog")) {
        successDialog = GetComponent<Dialog>(view);
        Handle(view).On("accepted", {this, [this] { GoTo(Login::SceneName); }});
    }
}

void AccountForm::AfterChildrenStart() {
    if (successDialog)
        SetActive(successDialog->Item(), false);
    responseError->Hide();
    firstField->ShowFocus();
    fade->FadeOut();
    QVForm::AfterChildrenStart();
}

QVInputField* AccountForm::Field(const QString& name) {
    return fields.emplace_back(GetComponent<QVInputField>(Child("InputFields/" + name)));
}

void AccountForm::Link(const QString& button, const QString& sceneName) {
    Button(Child(button)).OnClick({this, [=, this] { GoTo(sceneName); }});
}

void AccountForm::GoTo(const QString& sceneName) {
    fade->FadeTransition([sceneName] { Stage::Get().LoadScene(sceneName); });
}

void AccountForm::DidTapSubmit() {
    // The check goes on as the callback of HideErrors, not straight from the tap.
    QVInputField::HideErrors({this, &AccountForm::CheckAndSend}, fields);
}

void AccountForm::CheckAndSend() {
    if (submit->State() == ProgressState::WAITING)
        return;
    if (FadesErrorOnConfirm())
        responseError->FadeOut();
    FormCheck check;
    CheckValues(check);
    // Checked after the subclass's fields, which completes the order from the last field to the
    // first.
    check.NotBlank(email, "EmailErrorBlank");
    if (!check.Finish())
        return;
    // Set before the call, so that even an answer that comes at once finds the state it has to
    // reset.
    submit->SetState(ProgressState::WAITING);
    Send({this, &AccountForm::DidAnswer});
}

void AccountForm::DidAnswer(const Failure& error, const Json& answer) {
    submit->SetState(ProgressState::NORMAL);
    // An error of the call itself takes precedence; the answer is searched for one only when the
    // call reported none.
    const Failure failure = !error && AnswerMayCarryError() ? ErrorCarriedBy(answer) : error;
    if (!failure)
        return DidSucceed(answer);
    ShowFailure(*failure);
    responseError->FadeIn();
}

void AccountForm::DidSucceed(const Json&) {
    // A form whose view has no SuccessDialog must override this, as the pointer is then null.
    successDialog->Show();
}

void AccountForm::ShowFailure(const QVException& error) {
    responseError->SetMessageKey(error.message, error.messageParams);
}

} // namespace ResearcherUI
