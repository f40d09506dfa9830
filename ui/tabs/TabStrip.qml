import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// A TabGroup's row of tabs: `tabs: [TabItem { caption: "Home"; iconName: "home"; page: homePage }, ...]`.
Rectangle {
    id: strip

    property alias tabs: group.tabConfigs
    property alias group: group
    readonly property real markCenter: bar.x + bar.width / 2 // for a parent that scrolls the strip
    readonly property bool stacked: bar.width < 160 // narrow tabs have their icon above a small caption

    Layout.fillWidth: true
    implicitHeight: stacked ? 56 : Theme.controlHeight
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
            property alias iconName: symbol.name
            property alias color: caption.color

            width: bar.width
            height: strip.height
            Accessible.role: Accessible.PageTab
            Accessible.name: caption.text
            background: ButtonFace { button: tab }

            ShakeNo {}

            Grid {
                anchors.centerIn: parent
                columns: strip.stacked ? 1 : 2
                columnSpacing: Theme.spaceS
                rowSpacing: 2
                horizontalItemAlignment: Grid.AlignHCenter
                verticalItemAlignment: Grid.AlignVCenter

                Icon { id: symbol; visible: name !== ""; size: 20; color: caption.color }
                LabelText { id: caption; font.pixelSize: bar.width < 72 ? 11 : strip.stacked ? Theme.textCaption : Theme.textLabel }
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

        Surface { anchors { fill: parent; margins: 2 } radius: Theme.radiusM - 2; border.color: Theme.lineStrong }
    }
    Row { objectName: "Tabs" }
}
