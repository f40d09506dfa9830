import QtQuick
import Tolvane.Researcher
import Tolvane.Ui

AccountFrame {
    titleKey: "Account.ChangeTitle"
    fields: [
        InputField { objectName: "OldPassword"; labelKey: "Account.OldPassword"; password: true },
        InputField { objectName: "NewPassword"; labelKey: "Account.NewPassword"; password: true },
        InputField { objectName: "ConfirmNewPassword"; labelKey: "Account.RepeatPassword"; password: true }
    ]
    dialogs: PasswordChangedView {}

    ChangePassword {}
}
