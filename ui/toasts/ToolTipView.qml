import QtQuick
import Tolvane.Ui

// A speech bubble that its ToolTip places above an anchor. Declare it in an item that covers the scene.
Pressable {
    id: tip
    objectName: "ToolTip"

    property alias toolTip: toolTip
    property real pointerX: width / 2

    z: 40
    width: message.contentWidth + 2 * message.padding
    height: message.height
    opacity: 0
    enabled: opacity > 0
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.ToolTip
    Accessible.name: message.text

    ToolTip { id: toolTip; hideOnClick: true }

    Rectangle {
        objectName: "Bubble"
        anchors.fill: parent
        radius: Theme.radiusS
        color: Theme.ink

        Rectangle { x: tip.pointerX - 6; y: parent.height - 7; width: 12; height: 12; rotation: 45; antialiasing: true; color: Theme.ink }
        LabelText {
            id: message
            objectName: "Text"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 280
            padding: 14
            color: Theme.inkInverse
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
