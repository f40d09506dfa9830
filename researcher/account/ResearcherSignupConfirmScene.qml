import QtQuick
import Tolvane.Researcher
import Tolvane.Ui

AccountFrame {
    titleKey: "Account.ConfirmTitle"
    textKey: "Account.CodeText"
    fields: InputField { objectName: "Code"; labelKey: "Account.Code" }
    footer: AccountLink { objectName: "Login"; key: "Account.BackToLogin" }
    dialogs: MessageView { objectName: "SuccessDialog"; iconName: "check"; titleKey: "Account.Confirmed"; textKey: "Account.ConfirmedText" }

    SignupConfirm {}
}
