import QtQuick
import Tolvane.Ui

// A study's tile, labelled with its id; with `key` and `iconName` it stands for an action instead.
TileBase {
    id: tile

    property alias studyIcon: studyIcon
    property alias key: caption.key
    property alias iconName: disc.iconName

    Accessible.name: caption.text

    StudyIcon { id: studyIcon; studyIdText: caption }

    IconDisc {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(tile.height * 0.15)
        implicitWidth: Math.round(tile.height * 0.44)
        iconName: "flask"
        color: caption.key ? Theme.primary : Theme.primarySoft
        ink: caption.key ? Theme.inkInverse : Theme.primary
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
