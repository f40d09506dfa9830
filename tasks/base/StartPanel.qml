import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// A task's instructions, with the start button always in view.
Item {
    id: panel

    required property string task
    property string instructionKey: task + "Instructions"
    property alias illustration: illustration.data
    property alias actions: actions.data
    property alias startButton: startButton
    readonly property bool compact: width < Theme.compactBelow
    readonly property bool large: width >= Theme.largeFrom
    readonly property real columnWidth: large ? 720 : 560
    readonly property real room: height - Theme.barHeight - actions.height - 2 * Theme.spaceL

    anchors.fill: parent

    CornerButton {}
    ScrollPage {
        id: page
        y: Theme.barHeight + (panel.compact ? 0 : Math.round((panel.room - height) * 0.35))
        width: parent.width
        height: Math.min(implicitHeight, panel.room)
        maximumWidth: panel.columnWidth

        Card {
            objectName: "InstructionPanel"

            RowLayout {
                spacing: Theme.spaceL

                TaskTile { objectName: "GameIcon"; task: panel.task; flat: true; captioned: false; implicitWidth: panel.large ? 104 : 76; implicitHeight: implicitWidth }
                TitleText {
                    key: "TaskTitle." + panel.task
                    Layout.fillHeight: true
                    font.pixelSize: panel.large ? Theme.textDisplay : Theme.textTitle
                    verticalAlignment: Text.AlignVCenter
                }
            }
            BodyText { objectName: "Instructions"; key: panel.instructionKey; font.pixelSize: panel.large ? Theme.textHeading : Theme.textBody }
            ColumnLayout { id: illustration; visible: children.length > 0; spacing: Theme.spaceM }
        }
    }
    RowLayout {
        id: actions
        anchors.horizontalCenter: parent.horizontalCenter
        y: panel.compact ? parent.height - height - Theme.spaceL : page.y + page.height
        width: Math.min(panel.columnWidth, parent.width - 2 * Theme.spaceL)
        spacing: Theme.spaceM

        AppButton { id: startButton; objectName: "StartButton"; key: "Start"; Layout.fillWidth: true; implicitHeight: 56 }
    }
}
