import QtQuick
import Tolvane.Tasks

GoFrame {
    id: scene

    property alias variation: game.variation

    task: "GoWait"
    pictures: "GoWait"
    illustration: [
        Example { key: "GoWaitExampleTap"; Stimulus { size: 56; sprite: "GoWait/target" } },
        Example {
            key: "GoWaitExampleWait"

            Repeater {
                model: 5
                Stimulus { required property int index; size: 48; sprite: "GoWait/00" + (index + 1) }
            }
        }
    ]

    GoWait { id: game; pictures: scene.pictures }
}
