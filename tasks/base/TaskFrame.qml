import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Core
import Tolvane.Ui
import Tolvane.Tasks

// The screens that every task has. Children fill the game panel below its top bar.
Rectangle {
    id: frame

    required property string task // the catalogue title without spaces
    default property alias field: field.data
    property alias instructionKey: start.instructionKey
    property alias illustration: start.illustration // under the instructions
    property alias startActions: start.actions // beside the start button
    property alias backdrop: backdrop.data // behind the whole game panel
    property alias results: results.data // on the block-complete panel
    property alias panels: panels.data // further panels of "State"
    property alias dialogs: dialogs.data
    readonly property bool compact: width < Theme.compactBelow
    // The side of the largest square that fits the field. Stimuli take their sizes from it.
    readonly property real unit: Math.min(field.width, field.height, 760)

    color: Theme.page

    Item {
        objectName: "Chrome"
        anchors.fill: parent

        CornerShapes {}
        Logo { anchors.horizontalCenter: parent.horizontalCenter; y: (Theme.barHeight - height) / 2; size: 28 }
    }

    Item {
        objectName: "State"
        anchors.fill: parent

        StartPanel { id: start; objectName: "Start"; task: frame.task }

        Item {
            objectName: "Game"
            anchors.fill: parent

            Item { id: backdrop; anchors.fill: parent }
            Item { id: field; anchors { fill: parent; topMargin: Theme.barHeight } }
            CornerButton { id: pause; objectName: "PauseButton"; iconName: "pause"; labelKey: "Pause"; fill: Theme.surfaceMuted }
            RowLayout {
                objectName: "ProgressPanel"

                readonly property Component barTemplate: Component { BlockBar {} }

                // Centred where there is room; on a phone, in all the room beside the button.
                x: Math.max(pause.x + pause.width + Theme.spaceM, Math.round((parent.width - 480) / 2))
                width: Math.min(480, parent.width - x - Theme.spaceL)
                height: Theme.barHeight
                spacing: Theme.spaceS

                BlockBar {}
            }
        }

        ResultPanel {
            objectName: "BlockComplete"
            task: frame.task
            buttons: [
                SecondaryButton { objectName: "Yes"; key: "Yes" },
                SecondaryButton { objectName: "No"; key: "No" }
            ]

            ColumnLayout {
                objectName: "RatingsAndText"
                spacing: Theme.spaceL

                RatingView { objectName: "Ratings" }
                ColumnLayout { id: results; visible: children.length > 0 }
                CenteredText { objectName: "Text"; Layout.maximumHeight: text ? Infinity : 0 }
            }
        }

        Item { id: panels; anchors.fill: parent }
        PausePanel { objectName: "Pause" }
    }

    Item { id: dialogs; z: 30; anchors.fill: parent }
    MessageView {
        objectName: "LostData"
        iconName: "warning"
        alarming: true
        titleKey: "LostDataTitle"
        textKey: "LostDataText"
    }
    MessageView {
        objectName: "NoSound"
        iconName: "sound-off"
        titleKey: "NoSoundTitle"
        textKey: "NoSoundText"
    }
    FadeCover {}

    component BlockBar: ProgressBarView {
        objectName: "ProgressBar"
        color: Theme.mint
        bar.speed: 400 // at rest again before the next stimulus
    }
}
