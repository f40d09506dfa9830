import QtQuick
import Tolvane.Researcher
import Tolvane.Ui

AccountFrame {
    titleKey: "Account.LoginTitle"
    textKey: "Account.LoginText"
    submitName: "Login"
    submitKey: "Account.Login"
    fields: InputField { objectName: "Password"; labelKey: "Password"; hintKey: "Account.ChangeHint"; password: true }
    footer: [
        AccountLink { objectName: "ForgotPassword"; key: "Account.Forgot" },
        AccountLink { objectName: "Signup"; key: "Account.SignupTitle" }
    ]

    Login {}
}
