import QtQuick
import Tolvane.Ui

// The way out of a task's screen, at the start of its top bar.
IconButton {
    objectName: "Home"
    x: Theme.spaceS
    y: (Theme.barHeight - height) / 2
    iconName: "home"
    labelKey: "Home"
}
