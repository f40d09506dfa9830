import QtQuick
import Tolvane.Ui

// A button's background, with its hover, press and focus states.
Rectangle {
    required property Item button
    property color fill: "transparent"

    radius: Theme.radiusM
    color: button.down ? Qt.tint(fill, Theme.press) : button.hovered && button.enabled ? Qt.tint(fill, Theme.hover) : fill
    opacity: button.enabled ? 1 : Theme.disabledOpacity

    FocusRing { visible: parent.button.visualFocus }
}
