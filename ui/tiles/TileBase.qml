import QtQuick
import Tolvane.Ui

// The square sheet under a task's or a study's tile, with its badge.
Pressable {
    id: tile

    property bool flat // no sheet: for a tile that only shows

    implicitWidth: parent?.tileSize ?? 156
    implicitHeight: width

    background: Surface {
        visible: !tile.flat
        color: tile.down ? Theme.surfaceMuted : Theme.surface
        border.color: tile.hovered && tile.enabled ? Theme.mint : Theme.line

        FocusRing { visible: tile.visualFocus }
    }

    Item {
        objectName: "StatusBg"
        z: 1
        anchors { top: parent.top; right: parent.right; margins: Theme.spaceS }
        width: 30
        height: 30

        IconDisc { objectName: "Locked"; anchors.fill: parent; iconName: "lock"; iconSize: 18; color: Theme.surfaceMuted; ink: Theme.inkMuted }
        IconDisc { objectName: "Completed"; anchors.fill: parent; iconName: "check"; iconSize: 18; color: Theme.primary; ink: Theme.inkInverse }
    }
}
