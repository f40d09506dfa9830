import QtQuick
import Tolvane.Researcher
import Tolvane.Ui

AccountFrame {
    titleKey: "Account.SignupTitle"
    submitName: "Signup"
    submitKey: "Account.Signup"
    fields: [
        InputField { objectName: "Password"; labelKey: "Password"; password: true },
        InputField { objectName: "ConfirmPassword"; labelKey: "Account.RepeatPassword"; password: true },
        InputField { objectName: "ResearchAuthorization"; labelKey: "Account.Authorization"; hintKey: "Account.AuthorizationHint"; password: true }
    ]
    footer: [
        AccountLink { objectName: "Confirm"; key: "Account.HaveCode" },
        AccountLink { objectName: "Login"; key: "Account.BackToLogin" }
    ]

    Signup {}
}
