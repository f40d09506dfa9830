import QtQuick
import QtQuick.Layouts
import Tolvane.Ui
import Tolvane.Participant

FormFrame {
    titleKey: "Bio.Title"
    textKey: "Bio.Text"

    ParticipantBio {}

    FieldGroup {
        InputField { objectName: "FirstName"; labelKey: "Bio.FirstName"; hintKey: "Bio.NameHint"; alwaysShowHint: true }
        InputField { objectName: "LastName"; labelKey: "Bio.LastName" }
        InputField { objectName: "DateOfBirth"; labelKey: "Bio.DateOfBirth"; hintKey: "Bio.DateHint"; alwaysShowHint: true; placeholderKey: "Bio.DateFormat"; keyboard: Qt.ImhDate }
        InputField { objectName: "Email"; labelKey: "Bio.Email"; keyboard: Qt.ImhEmailCharactersOnly }
        InputField { objectName: "Phone"; labelKey: "Bio.Phone"; hintKey: "Bio.PhoneHint"; alwaysShowHint: true; keyboard: Qt.ImhDigitsOnly }
    }
    ActionButton { objectName: "Save"; key: "Save"; Layout.fillWidth: true }
}
