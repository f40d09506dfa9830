import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Ui
import Tolvane.Tasks

TaskFrame {
    id: scene

    property alias variation: game.variation
    readonly property real doorSize: Math.floor(unit * 0.56)

    task: "LuckyDoor"
    instructionKey: "LuckyDoorInstructions"
    illustration: [
        Example { key: "LuckyDoorExampleDoors"; Door { size: 88; number: "1" } Door { size: 88; number: "2" } },
        Example {
            key: "LuckyDoorExampleCoins"
            Stimulus { size: 48; sprite: "LuckyDoor/Coin" }
            Stimulus { size: 48; sprite: "LuckyDoor/CoinLost" }
        }
    ]
    results: Amount {
        objectName: "CoinTally"
        Layout.fillWidth: true
        size: 110
        sprite: "LuckyDoor/Coins"
        textName: "CoinTallyText"
        captionKey: "LuckyDoorWinnings"
    }

    component Door: Stimulus {
        id: door

        property alias number: plate.plain

        sprite: "LuckyDoor/Door"

        LuckyDoorStim {}
        LocalizedText {
            id: plate
            objectName: "Text"
            anchors { centerIn: parent; verticalCenterOffset: -0.15 * door.size }
            color: Theme.ink
            font { pixelSize: Math.max(8, door.size * 0.15); weight: Font.Bold }
        }
    }

    component Amount: Column {
        property alias size: picture.size
        property alias sprite: picture.sprite
        property alias ink: number.color
        property alias textName: number.objectName
        property alias captionKey: caption.key

        Stimulus { id: picture; anchors.horizontalCenter: parent.horizontalCenter; size: scene.unit * 0.3 }
        LocalizedText {
            id: number
            objectName: "Text"
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.ink
            font { pixelSize: Math.max(8, picture.size * 0.42); weight: Font.Bold }
        }
        LabelText { id: caption; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.inkMuted }
    }

    component DoorButton: Pressable {
        property int number

        x: (number - 1) * width
        width: parent.width / 2
        height: parent.height
        focusPolicy: Qt.NoFocus
        Accessible.name: Tr.text("LuckyDoorDoor", [String(number)])
    }

    LuckyDoor { id: game }

    CueMark { size: scene.unit * 0.07 }
    Item {
        objectName: "Stim"
        anchors.fill: parent

        Door { anchors { centerIn: parent; horizontalCenterOffset: -scene.unit * 0.26 } size: scene.doorSize; number: "1" }
        Door { anchors { centerIn: parent; horizontalCenterOffset: scene.unit * 0.26 } size: scene.doorSize; number: "2" }
    }
    Item {
        objectName: "Response"
        anchors.centerIn: parent
        width: scene.unit
        height: scene.doorSize

        DoorButton { objectName: "Left"; number: 1 }
        DoorButton { objectName: "Right"; number: 2 }
    }
    Door { objectName: "Choice"; anchors.centerIn: parent; size: scene.doorSize }
    Item {
        objectName: "Reward"
        anchors.fill: parent

        Amount { objectName: "Positive"; anchors.centerIn: parent; sprite: "LuckyDoor/Coin"; ink: Theme.success }
        Amount { objectName: "Negative"; anchors.centerIn: parent; sprite: "LuckyDoor/CoinLost"; ink: Theme.danger }
    }
    Amount {
        objectName: "CoinTally"
        anchors.centerIn: parent
        sprite: "LuckyDoor/Coins"
        textName: "CoinTallyText"
        captionKey: "LuckyDoorTotal"
    }
}
