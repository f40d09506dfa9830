/*
 * Adds a password input to the common dialog. The field is looked up once, on creation; where it
 * is missing, the text reads as empty and setting it does nothing.
 */
#pragma once

#include "ui/dialogs/Dialog.h"
#include "ui/inputs/QVInputField.h"

/// A dialog with a field named "Password".
class PasswordDialog : public Dialog {
    Q_OBJECT
    QML_ELEMENT
public:
    QString PasswordString() const { return passwordText ? passwordText->Text() : QString(); }
    void SetPasswordString(const QString& text) {
        if (passwordText)
            passwordText->SetText(text);
    }

protected:
    void OnCreate() override {
        Dialog::OnCreate();
        if (QQuickItem* field = TryChild("DialogBg/Panel/Password"))
            passwordText = GetComponent<QVInputField>(field);
    }

private:
    QVInputField* passwordText = nullptr;
};
