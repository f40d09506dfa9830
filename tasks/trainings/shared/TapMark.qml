import QtQuick
import Tolvane.Ui

// Where to tap, in a diagram: a fingertip's ring around (x, y), with the word under it.
Item {
    Rectangle { anchors.centerIn: parent; width: 26; height: 26; radius: 13; color: Theme.coral; opacity: 0.25 }
    Rectangle { anchors.centerIn: parent; width: 12; height: 12; radius: 6; color: Theme.coral }
    LabelText { anchors.horizontalCenter: parent.horizontalCenter; y: 15; key: "DiagramTap"; color: Theme.ink }
}
