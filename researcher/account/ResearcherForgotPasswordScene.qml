import QtQuick
import Tolvane.Researcher
import Tolvane.Ui

AccountFrame {
    titleKey: "Account.Forgot"
    textKey: "Account.ForgotText"
    submitKey: "Account.SendCode"

    ForgotPassword {}
}
