import QtQuick
import Tolvane.Ui

Rectangle {
    objectName: "Toast"

    property alias toast: toast

    z: 50
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.spaceXxl }
    width: Math.min(Math.ceil(message.implicitWidth), Theme.formWidth, parent.width - 2 * Theme.spaceL)
    height: message.height
    radius: Theme.radiusM
    color: Theme.ink
    opacity: 0

    Toast { id: toast; textObject: message }

    LabelText {
        id: message
        objectName: "Text"
        width: parent.width
        padding: Theme.spaceL
        color: Theme.inkInverse
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.AlertMessage
    }
}
