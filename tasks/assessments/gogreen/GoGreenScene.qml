import QtQuick
import Tolvane.Tasks

GoFrame {
    id: scene

    task: "GoGreen"
    pictures: "GoGreen"
    illustration: [
        Example { key: "GoGreenExampleTap"; Stimulus { size: 64; sprite: "GoGreen/green" } },
        Example {
            key: "GoGreenExampleHold"

            Repeater {
                model: ["cyan", "blue", "purple", "magenta", "orange"]
                Stimulus { required property string modelData; size: 48; sprite: "GoGreen/" + modelData }
            }
        }
    ]

    GoGreen { pictures: scene.pictures }
}
