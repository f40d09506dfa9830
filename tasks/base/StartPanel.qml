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
    readonly property real columnWidth: 560

    anchors.fill: parent

    IconButton {
        objectName: "Home"
        x: Theme.spaceS
        y: (Theme.barHeight - height) / 2
        iconName: "home"
        labelKey: "Home"
    }
    ScrollPage {
        id: page
        anchors { top: parent.top; topMargin: Theme.barHeight; left: parent.left; right: parent.right }
        height: Math.min(implicitHeight, parent.height - Theme.barHeight - actions.height - 2 * Theme.spaceL)
        maximumWidth: panel.columnWidth

        Card {
            objectName: "InstructionPanel"

            RowLayout {
                spacing: Theme.spaceL

                TaskTile { objectName: "GameIcon"; task: panel.task; flat: true; captioned: false; implicitWidth: 76; implicitHeight: 76 }
                TitleText { key: "TaskTitle." + panel.task; Layout.fillHeight: true; verticalAlignment: Text.AlignVCenter }
            }
            BodyText { objectName: "Instructions"; key: panel.instructionKey }
            ColumnLayout { id: illustration; visible: children.length > 0; spacing: Theme.spaceM }
        }
    }
    RowLayout {
        id: actions
        anchors.horizontalCenter: parent.horizontalCenter
        y: panel.width < Theme.compactBelow ? parent.height - height - Theme.spaceL : page.y + page.height
        width: Math.min(panel.columnWidth, parent.width - 2 * Theme.spaceL)
        spacing: Theme.spaceM

        AppButton { id: startButton; objectName: "StartButton"; key: "Start"; Layout.fillWidth: true; implicitHeight: 56 }
    }
}
