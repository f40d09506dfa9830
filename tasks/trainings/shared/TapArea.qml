import QtQuick
import Tolvane.Platform
import Tolvane.Ui

// A whole area as one button, so that it can be found with closed eyes. It has no look but a reminder at its foot.
Pressable {
    id: area

    property alias key: hint.key
    property alias args: hint.args
    property alias ink: hint.color
    property real footer // kept free under the reminder

    objectName: "Response"
    anchors.fill: parent
    focusPolicy: Qt.NoFocus
    hoverEnabled: false
    Accessible.name: hint.text

    BodyText {
        id: hint
        anchors { bottom: parent.bottom; bottomMargin: area.footer; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 2 * Theme.spaceM
        height: 64
        color: Theme.inkMuted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
