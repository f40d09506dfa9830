import QtQuick
import Tolvane.Tasks
import Tolvane.Ui

// A RevealBoard with a mount in the page's colour, which rounds its corners and those of the picture under it.
RevealBoard {
    color: "#CFE6DF"

    Rectangle {
        z: 1
        anchors { fill: parent; margins: -border.width }
        radius: Theme.radiusL + border.width
        color: "transparent"
        border { width: Theme.spaceM; color: Theme.page }
    }
}
