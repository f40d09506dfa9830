import QtQuick
import Tolvane.Platform
import Tolvane.Ui

// The look that StateButton and SyncButton share.
Pressable {
    id: button

    property alias iconName: icons.iconName
    property alias selectedIconName: icons.selectedIconName
    property alias ink: icons.ink
    property string labelKey

    Accessible.name: labelKey ? Tr.text(labelKey, []) : ""

    background: ButtonFace { button: button; radius: height / 2 }

    StateIcons { id: icons; anchors.centerIn: parent; opacity: button.enabled ? 1 : Theme.disabledOpacity }
}
