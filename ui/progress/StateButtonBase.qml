import QtQuick
import Tolvane.Platform
import Tolvane.Ui

// The look that StateButton and SyncButton share.
Pressable {
    id: button

    property alias iconName: icons.iconName
    property alias selectedIconName: icons.selectedIconName
    property alias ink: icons.ink
    property alias captionKey: caption.key // shown beside the icon; needs a width
    property string labelKey: captionKey
    readonly property Item symbol: icons

    Accessible.name: labelKey ? Tr.text(labelKey, []) : ""

    background: ButtonFace { button: button; radius: height / 2 }

    StateIcons {
        id: icons
        x: caption.key ? Theme.spaceS : (button.width - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        opacity: button.enabled ? 1 : Theme.disabledOpacity
    }
    LocalizedText {
        id: caption
        visible: key !== ""
        anchors { left: icons.right; leftMargin: 10; right: parent.right; rightMargin: Theme.spaceXs; verticalCenter: parent.verticalCenter }
        color: icons.ink
        font { pixelSize: Theme.textLabel; weight: Font.Medium }
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 11
    }
}
