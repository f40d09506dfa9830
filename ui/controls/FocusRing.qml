import QtQuick
import Tolvane.Ui

// Drawn around a control's background while the keyboard is on it.
Rectangle {
    anchors { fill: parent; margins: -4 }
    radius: (parent.radius ?? Theme.radiusS) + 4
    color: "transparent"
    border { width: 2; color: Theme.ink }
}
