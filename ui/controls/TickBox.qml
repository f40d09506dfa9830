import QtQuick
import Tolvane.Ui

// A check box; with `round` it looks like one choice of several.
CheckRow {
    id: box

    property bool round

    indicator: Rectangle {
        y: (box.height - height) / 2
        implicitWidth: 24
        implicitHeight: 24
        radius: box.round ? 12 : 7
        color: box.checked ? Theme.primary : Theme.surface
        border { width: box.checked ? 0 : 2; color: Theme.lineStrong }
        opacity: box.enabled ? 1 : Theme.disabledOpacity

        Icon { anchors.centerIn: parent; visible: box.checked; name: "check"; size: 18; color: Theme.inkInverse }
        FocusRing { visible: box.visualFocus }
    }
}
