import QtQuick
import QtQuick.Layouts
import Tolvane.Researcher
import Tolvane.Ui

// An account form's scene: the e-mail address, the form's own `fields`, and the button that sends them.
FormFrame {
    property alias fields: ownFields.data
    property alias submitName: submit.objectName
    property alias submitKey: submit.key

    barLabel.key: "Researchers.Title"

    FieldGroup {
        InputField { objectName: "Email"; labelKey: "Account.Email"; keyboard: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase }
        ColumnLayout { id: ownFields; visible: children.length > 0; spacing: Theme.spaceM }
    }
    ActionButton { id: submit; objectName: "Confirm"; key: "Confirm"; Layout.fillWidth: true }
}
