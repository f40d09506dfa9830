import QtQuick
import Tolvane.Platform
import Tolvane.Ui

// A round button that shows only an icon. `labelKey` names it for screen readers.
Pressable {
    id: button

    property alias iconName: symbol.name
    property alias iconSize: symbol.size
    property alias ink: symbol.color
    property alias source: symbol.source
    property color fill: "transparent"
    property string labelKey

    Accessible.name: labelKey ? Tr.text(labelKey, []) : ""

    background: ButtonFace { button: button; fill: button.fill; radius: height / 2 }

    Icon {
        id: symbol
        anchors.centerIn: parent
        opacity: button.enabled ? 1 : Theme.disabledOpacity
    }
}
