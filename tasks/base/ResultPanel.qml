import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// What a task shows after a block: its picture, a heading, the children, and "Dialog Buttons/Ok".
ScrollPage {
    id: panel

    required property string task
    default property alias body: body.data
    property alias headingKey: heading.key
    property alias buttons: buttons.data // after Ok

    anchors { fill: parent; topMargin: Theme.barHeight }
    maximumWidth: 480
    centered: true

    content: Card {
        spacing: Theme.spaceXl

        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spaceS
            source: Theme.taskPicture(panel.task)
            sourceSize: Qt.size(88, 88)
        }
        TitleText { id: heading; key: "BlockCompleteTitle"; horizontalAlignment: Text.AlignHCenter }
        ColumnLayout { id: body; spacing: Theme.spaceL }
        ButtonRow {
            id: buttons
            objectName: "Dialog Buttons"
            room: body.width

            AppButton { objectName: "Ok"; key: "Ok" }
        }
    }
}
