import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// The portal dims a tab's button. The caption lies over the button, not in it, so that it stays legible.
Item {
    id: tab

    property alias name: button.objectName
    property alias iconName: symbol.name
    property alias key: caption.key
    readonly property color ink: button.opacity === 1 ? Theme.primaryDark : Theme.inkMuted

    Layout.fillWidth: true
    Layout.fillHeight: true

    Pressable {
        id: button
        anchors.fill: parent
        Accessible.role: Accessible.PageTab
        Accessible.name: caption.text
        background: Surface { radius: height / 2; border.color: button.hovered ? Theme.mint : Theme.line }
    }
    Row {
        anchors.centerIn: parent
        spacing: Theme.spaceS
        opacity: button.enabled ? 1 : Theme.disabledOpacity

        Icon { id: symbol; anchors.verticalCenter: parent.verticalCenter; size: 20; color: tab.ink }
        LabelText { id: caption; color: tab.ink; lineHeight: 1; font { pixelSize: Theme.textBody; weight: Font.DemiBold } }
    }
    FocusRing { visible: button.visualFocus; radius: height / 2 }
}
