import QtQuick
import Tolvane.Ui

// Turns while it can be seen.
Icon {
    id: icon

    name: "spinner"
    color: Theme.primary

    NumberAnimation on rotation {
        running: icon.visible && icon.opacity > 0
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }
}
