import QtQuick
import Tolvane.Ui

CheckRow {
    id: toggle

    indicator: Rectangle {
        y: (toggle.height - height) / 2
        implicitWidth: 46
        implicitHeight: 28
        radius: height / 2
        color: toggle.checked ? Theme.primary : Theme.lineStrong
        opacity: toggle.enabled ? 1 : Theme.disabledOpacity

        Rectangle {
            x: toggle.checked ? parent.width - width - y : y
            y: 3
            width: 22
            height: 22
            radius: 11
            color: Theme.surface
            Behavior on x { enabled: toggle.hovered || toggle.activeFocus; NumberAnimation { duration: Theme.quick } }
        }
        FocusRing { visible: toggle.visualFocus }
    }
}
