import QtQuick
import QtQuick.Layouts
import Tolvane.Ui
import Tolvane.Participant

FormFrame {
    titleKey: "SlideMenuSignup"
    textKey: "Signup.Text"

    ParticipantSignup { id: form }

    FieldGroup {
        InputField {
            objectName: "StudyName"
            labelKey: "Signup.StudyId"
            placeholderKey: "Signup.StudyIdExample"
            keyboard: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
        }
        InputField { objectName: "Password"; labelKey: "Password"; password: true }
        InputField { objectName: "ConfirmPassword"; labelKey: "Signup.RepeatPassword"; password: true }
    }
    ActionButton { objectName: "Submit"; key: "Signup.Submit"; Layout.fillWidth: true }

    footer: QuietButton { objectName: "BackToLogin"; key: "Signup.HaveId" }
    dialogs: MessageView { objectName: "SuccessDialog"; iconName: "key"; textKey: "Signup.Success"; onAccepted: form.DidTapSuccessOk() }
}
