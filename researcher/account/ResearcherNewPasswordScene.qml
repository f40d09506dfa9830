import QtQuick
import Tolvane.Researcher
import Tolvane.Ui

AccountFrame {
    titleKey: "Account.NewPasswordTitle"
    textKey: "Account.CodeText"
    fields: [
        InputField { objectName: "Code"; labelKey: "Account.Code" },
        InputField { objectName: "Password"; labelKey: "Account.NewPassword"; password: true },
        InputField { objectName: "ConfirmPassword"; labelKey: "Account.RepeatPassword"; password: true }
    ]
    dialogs: PasswordChangedView {}

    NewPassword {}
}
