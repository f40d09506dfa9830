import QtQuick
import Tolvane.Ui

// A white sheet lifted a little off the page.
Rectangle {
    id: sheet

    radius: Theme.radiusL
    color: Theme.surface
    border { width: 1; color: Theme.line }

    Rectangle {
        z: -1
        anchors { fill: parent; margins: -1; topMargin: 2; bottomMargin: -3 }
        radius: sheet.radius + 1
        color: Theme.shadow
    }
}
