import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// One worked example under a task's instructions: a row of pictures, and what to do about them.
Rectangle {
    id: example

    default property alias pictures: pictures.data
    property alias key: caption.key

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * Theme.spaceM
    radius: Theme.radiusM
    color: Theme.page

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spaceM }
        spacing: Theme.spaceXs

        Row { id: pictures; Layout.alignment: Qt.AlignHCenter; spacing: Theme.spaceXs }
        LabelText {
            id: caption
            color: Theme.primaryDark
            font.pixelSize: Window.width >= Theme.largeFrom ? Theme.textLead : Theme.textLabel
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
