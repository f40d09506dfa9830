#pragma once

#include "core/api/APIDelegate.h"
#include "core/model/QVException.h"
#include "ui/dialogs/Dialog.h"
#include "ui/forms/FormCheck.h"
#include "ui/forms/QVForm.h"
#include "ui/inputs/QVInputField.h"
#include "ui/progress/QVActionButton.h"

namespace ResearcherUI {

/// What the researcher's account forms share: check the fields, call the backend, show how it went.
class AccountForm : public QVForm {
    Q_OBJECT
    QML_ANONYMOUS
protected:
    /// The preference that carries the address from one form to the next.
    static constexpr auto EMAIL_PREFERENCE = "email";

    explicit AccountForm(QString submitName = "Confirm") : submitName(std::move(submitName)) {}

    void OnCreate() override;
    void AfterChildrenStart() override;

    /// Binds the form's own fields and links. Returns the field that takes the focus.
    virtual QVInputField* SetupComponents() = 0;
    /// Checks the fields below the e-mail address, from the last to the first.
    virtual void CheckValues(FormCheck&) {}
    /// Makes the form's call, with `answered` as its callback.
    virtual void Send(const APIDelegate& answered) = 0;
    virtual void DidSucceed(const Json& answer);
    virtual void ShowFailure(const QVException& error);
    /// Some calls report a failure inside an answer that looks successful.
    virtual bool AnswerMayCarryError() const { return false; }
    /// Whether the last call's error gives way as soon as the form is confirmed again.
    virtual bool FadesErrorOnConfirm() const { return true; }

    QVInputField* Field(const QString& name);
    /// Makes the button of that name lead to the scene.
    void Link(const QString& button, const QString& sceneName);
    void GoTo(const QString& sceneName);

    QVInputField* email = nullptr;

private:
    void DidTapSubmit();
    void CheckAndSend();
    void DidAnswer(const Failure& error, const Json& answer);

    QString submitName;
    QList<QVInputField*> fields;
    QVInputField* firstField = nullptr;
    QVActionButton* submit = nullptr;
    Dialog* successDialog = nullptr;
};

} // namespace ResearcherUI
