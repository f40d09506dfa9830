import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// A TabGroup's row of tabs: `tabs: [TabItem { caption: "Home"; page: homePage }, ...]`.
Rectangle {
    id: strip

    property alias tabs: group.tabConfigs
    property alias group: group
    readonly property real markCenter: bar.x + bar.width / 2 // for a parent that scrolls the strip

    Layout.fillWidth: true
    implicitHeight: Theme.controlHeight
    radius: Theme.radiusM
    color: Theme.surfaceMuted
    Accessible.role: Accessible.PageTabList

    TabGroup {
        id: group
        normalTextColor: Theme.ink
        highlightTextColor: Theme.danger
        tabTemplate: Pressable {
            id: tab

            property alias key: caption.key
            property alias color: caption.color

            width: bar.width
            height: strip.height
            Accessible.role: Accessible.PageTab
            Accessible.name: caption.text
            background: ButtonFace { button: tab }

            ShakeNo {}

            LabelText {
                id: caption
                anchors { fill: parent; margins: 5 }
                font.weight: Font.DemiBold
                fontSizeMode: Text.Fit
                minimumPixelSize: 10
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Item {
        id: bar
        objectName: "Bg"

        property int tabCount
        property real position // in tabs from the left, so that it holds when the window is resized

        x: position * width
        width: strip.width / Math.max(1, tabCount)
        height: strip.height

        Surface { anchors { fill: parent; margins: 3 } radius: Theme.radiusM - 3; border.color: Theme.lineStrong }
    }
    Row { objectName: "Tabs" }
}
