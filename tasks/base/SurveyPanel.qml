import QtQuick
import Tolvane.Ui

// "State/Survey": the Home button, and children that fill the room below the top bar.
Item {
    default property alias content: body.data
    property alias body: body

    objectName: "Survey"
    anchors.fill: parent

    CornerButton {}
    Item { id: body; anchors { fill: parent; topMargin: Theme.barHeight } }
}
