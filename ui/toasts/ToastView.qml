import QtQuick
import Tolvane.Ui

Rectangle {
    id: view
    objectName: "Toast"

    property alias toast: toast
    property alias messageKey: message.key

    z: 50
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.spaceXxl }
    width: message.contentWidth + 2 * message.padding
    height: message.height
    radius: Theme.radiusM
    color: Theme.ink
    opacity: 0

    Toast { id: toast; textObject: message }

    LabelText {
        id: message
        objectName: "Text"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(Theme.formWidth, view.parent.width - 2 * Theme.spaceL)
        padding: Theme.spaceL
        color: Theme.inkInverse
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.AlertMessage
    }
}
