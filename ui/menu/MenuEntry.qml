import QtQuick
import Tolvane.Ui

// One row of the side menu.
Pressable {
    id: entry

    property alias key: caption.key
    property alias iconName: symbol.name

    width: parent.width
    implicitHeight: Theme.controlHeight
    leftPadding: 48
    rightPadding: Theme.spaceS
    Accessible.name: caption.text

    background: ButtonFace { button: entry }
    contentItem: BodyText { id: caption; font.weight: Font.Medium; lineHeight: 1; verticalAlignment: Text.AlignVCenter }

    Icon { id: symbol; x: Theme.spaceM; anchors.verticalCenter: parent.verticalCenter; color: Theme.primary }
}
