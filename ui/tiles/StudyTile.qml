import QtQuick
import Tolvane.Ui

// A study's tile, labelled with its id; with `key` and `iconName` it stands for an action instead.
TileBase {
    id: tile

    property alias studyIcon: studyIcon
    property alias key: caption.key
    property alias iconName: symbol.name

    Accessible.name: caption.text

    StudyIcon { id: studyIcon; studyIdText: caption }

    Rectangle {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(tile.height * 0.15)
        width: Math.round(tile.height * 0.44)
        height: width
        radius: width / 2
        color: Theme.primarySoft

        Icon { id: symbol; anchors.centerIn: parent; name: "flask"; color: Theme.primary; size: Math.max(1, disc.width / 2) }
    }
    BodyText {
        id: caption
        objectName: "Text"
        anchors { top: disc.bottom; bottom: parent.bottom; left: parent.left; right: parent.right; margins: Theme.spaceS }
        font.weight: Font.DemiBold
        lineHeight: 1
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
