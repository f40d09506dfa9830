import QtQuick
import Tolvane.Platform
import Tolvane.Ui

// The two response buttons, under the thumbs. They act on press, and never change their look in a trial.
Item {
    id: pair

    property string leftIcon: "arrow-left"
    property string rightIcon: "arrow-right"
    property string leftKey: "Left"
    property string rightKey: "Right"
    property bool captioned

    signal leftPressed
    signal rightPressed

    objectName: "Response"
    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
    width: Math.min(parent.width, 720)
    height: 112

    component Half: Pressable {
        id: half

        property string iconName
        property string key

        width: parent.width / 2
        height: parent.height
        focusPolicy: Qt.NoFocus
        Accessible.name: Tr.text(key, [])

        Rectangle {
            anchors { fill: parent; margins: Theme.spaceM; bottomMargin: Theme.spaceL }
            radius: Theme.radiusL
            color: Theme.surfaceMuted

            Row {
                anchors.centerIn: parent
                spacing: Theme.spaceS

                Icon { name: half.iconName; size: 32; color: Theme.inkMuted }
                HeadingText { anchors.verticalCenter: parent.verticalCenter; visible: pair.captioned; key: half.key }
            }
        }
    }

    Half { objectName: "Left"; iconName: pair.leftIcon; key: pair.leftKey; onPressed: pair.leftPressed() }
    Half { objectName: "Right"; x: width; iconName: pair.rightIcon; key: pair.rightKey; onPressed: pair.rightPressed() }
}
