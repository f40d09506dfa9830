import QtQuick
import Tolvane.Tasks
import Tolvane.Ui

// Two sounds with a silence between them, and one tap under each.
Row {
    spacing: Theme.spaceXxl

    Repeater {
        model: [[8, 20, 34, 24, 44, 30, 38, 18, 8], [8, 16, 28, 44, 32, 22, 36, 20, 8]]

        Item {
            id: sound

            required property var modelData

            width: bars.width
            height: 104

            Row {
                id: bars
                height: 48
                spacing: 5

                Repeater {
                    model: sound.modelData

                    Rectangle {
                        required property int modelData

                        y: (bars.height - height) / 2
                        width: 6
                        height: modelData
                        radius: 3
                        color: Theme.primary
                    }
                }
            }
            TapMark { x: sound.width / 2; y: 68 }
        }
    }
}
