import QtQuick
import QtQuick.Layouts
import Tolvane.Ui
import Tolvane.Participant

FormFrame {
    titleKey: "Login.Title"
    textKey: "Login.Text"

    ParticipantLogin {}

    SecondaryButton { objectName: "ContinueAs"; iconName: "user"; horizontalPadding: Theme.spaceM; Layout.fillWidth: true; Layout.bottomMargin: Theme.spaceM }
    FieldGroup {
        InputField {
            objectName: "Email"
            labelKey: "Login.ParticipantId"
            placeholderKey: "Login.ParticipantIdExample"
            keyboard: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        }
        InputField { objectName: "Password"; labelKey: "Password"; password: true }
        ToggleSwitch { objectName: "EegToggle"; key: "Login.Eeg"; Layout.fillWidth: true }
    }
    ActionButton { objectName: "Login"; key: "SlideMenuLogin"; Layout.fillWidth: true }

    footer: ColumnLayout {
        objectName: "Signup"
        spacing: 0

        CaptionText { key: "Login.NoId"; horizontalAlignment: Text.AlignHCenter }
        QuietButton { objectName: "Signup"; key: "SlideMenuSignup"; Layout.alignment: Qt.AlignHCenter }
    }
}
