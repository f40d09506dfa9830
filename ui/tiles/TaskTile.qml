import QtQuick
import Tolvane.Platform
import Tolvane.Ui

// The tile of the catalogue's task `task`: its picture inside a ring of the blocks played.
TileBase {
    id: tile

    property string task // with or without spaces
    property bool captioned: true
    property alias gameIcon: gameIcon
    readonly property string name: task.replace(/ /g, "")
    readonly property var blockTypes: ({
        MiddleFish: BlockProgressBar.BlocksP2, MiddleFishII: BlockProgressBar.BlocksP1,
        LostStar: BlockProgressBar.BlocksP2, LostStarII: BlockProgressBar.BlocksP1,
        FaceOff: BlockProgressBar.BlocksP3, FaceOffII: BlockProgressBar.BlocksP1,
        LuckyDoor: BlockProgressBar.BlocksP2, LuckyDoorII: BlockProgressBar.BlocksP2,
        GoWait: BlockProgressBar.BlocksP2, GoWaitII: BlockProgressBar.BlocksP1,
        GoGreen: BlockProgressBar.BlocksP2, TwoTap: BlockProgressBar.Blocks2
    })

    objectName: name + "GameIcon"
    Accessible.name: caption.text
    Accessible.description: gameIcon.isComplete ? Tr.text("Completed", []) : gameIcon.isLocked ? Tr.text("Locked", []) : ""

    GameIcon { id: gameIcon; sceneName: tile.name }

    RingArc {
        id: ring
        objectName: "BlockProgressBar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: tile.captioned ? Math.round(tile.height * 0.09) : 0
        width: tile.captioned ? Math.round(tile.height * 0.6) : tile.height
        height: width
        thickness: Math.max(4, width / 18)

        BlockProgressBar {
            type: tile.blockTypes[tile.name] ?? BlockProgressBar.Blocks1
            bgColor: Theme.line
            loadingBar: played
        }
        RingArc { id: played; anchors.fill: parent; thickness: ring.thickness; color: Theme.primary; fill: 0 }
        Image {
            anchors { fill: parent; margins: Math.round(ring.thickness * 1.7) }
            source: Theme.taskPicture(tile.task)
            sourceSize: Qt.size(Math.max(1, width), Math.max(1, height))
            opacity: gameIcon.isLocked && !gameIcon.isComplete ? Theme.disabledOpacity : 1
        }
    }
    LabelText {
        id: caption
        anchors { top: ring.bottom; bottom: parent.bottom; left: parent.left; right: parent.right; margins: Theme.spaceXs }
        visible: tile.captioned
        key: tile.name ? "TaskTitle." + tile.name : ""
        color: gameIcon.isLocked && !gameIcon.isComplete ? Theme.inkMuted : Theme.ink
        font { pixelSize: tile.width < 170 ? Theme.textLabel : tile.width < 205 ? Theme.textBody : Theme.textLead; weight: Font.DemiBold }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    ConfettiBurst { objectName: "Confetti"; anchors.centerIn: ring; reach: tile.width * 0.75 }
}
