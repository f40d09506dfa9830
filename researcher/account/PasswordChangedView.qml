import QtQuick
import Tolvane.Researcher
import Tolvane.Ui

MessageView {
    objectName: "SuccessDialog"
    iconName: "check"
    titleKey: "Account.PasswordChanged"
    textKey: "Account.PasswordChangedText"
}
