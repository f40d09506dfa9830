import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// A text input with its label, and under it a hint that gives way to an error.
Item {
    id: field
    objectName: "Input" // unnamed, its "Error" would pass for that of the dialog around it

    property alias labelKey: label.key
    property alias hintKey: hint.key
    property alias placeholderKey: box.placeholderKey
    property alias text: box.text
    property alias alwaysShowHint: input.alwaysShowHint
    property alias input: input
    property alias box: box
    property bool password
    property int keyboard: Qt.ImhNone // input method hints, such as Qt.ImhDigitsOnly
    property bool dense // keeps no room free for an error
    readonly property Item control: box
    signal accepted // Enter was pressed

    Layout.fillWidth: true
    implicitWidth: box.implicitWidth
    implicitHeight: box.y + box.height + (notes.height > 0 ? Theme.spaceXs + notes.height : 0)

    QVInputField { id: input; overline: overline; hint: hint; error: error }

    LabelText { id: label; width: field.width; visible: key !== "" }
    TextBox {
        id: box
        y: label.key ? label.height + 6 : 0
        width: field.width
        invalid: error.opacity > 0.5
        echoMode: field.password ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        inputMethodHints: field.keyboard
        Accessible.name: label.text || hint.text
        Accessible.description: invalid ? error.text : hint.text
        Accessible.passwordEdit: field.password
        onAccepted: field.accepted()
    }
    Rectangle {
        id: overline
        objectName: "Overline"
        anchors { left: box.left; right: box.right; bottom: box.bottom; margins: Theme.radiusM; bottomMargin: 0 }
        height: 3
        radius: 1.5
        color: box.invalid ? Theme.danger : box.enabled ? Theme.primary : Theme.lineStrong
    }
    Item {
        id: notes
        anchors { top: box.bottom; topMargin: Theme.spaceXs }
        width: field.width
        height: Math.max(field.dense ? 0 : 17, hint.text ? hint.height : 0, error.opacity > 0 ? error.y + error.height : 0)

        CaptionText { id: hint; objectName: "Hint"; width: field.width }
        CaptionText {
            id: error
            objectName: "Error"
            y: field.alwaysShowHint && hint.text ? hint.height : 0
            width: field.width
            opacity: 0
            color: Theme.danger
            font.weight: Font.Medium
            Accessible.role: Accessible.AlertMessage
        }
    }
}
