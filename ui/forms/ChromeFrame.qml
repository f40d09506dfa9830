import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Core
import Tolvane.Ui

// A screen's chrome: top bar, side menu, exit dialog, toast and cover. Children fill the room under the bar.
Rectangle {
    id: frame

    default property alias body: body.data
    property alias dialogs: overlays.data
    property alias barContent: barContent.data // between the logo and the exit button
    property alias toast: toast.toast
    readonly property bool compact: width < Theme.compactBelow

    color: Theme.page

    // These two come first: they must have started by the time the side menu deactivates them.
    ToastView { id: toast }
    DataPathView {}

    Item { id: body; anchors { fill: parent; topMargin: Theme.barHeight } }
    RowLayout {
        objectName: "Chrome"
        x: Theme.spaceS
        width: frame.width - 2 * Theme.spaceS
        height: Theme.barHeight
        spacing: Theme.spaceXs

        IconButton { objectName: "Menu"; iconName: "menu"; labelKey: "Menu" }
        Logo { size: 28 }
        Item { id: barContent; Layout.fillWidth: true; Layout.fillHeight: true }
        IconButton { objectName: "CloseButton"; iconName: "close"; labelKey: "Exit" }
    }
    SlideMenuView {}
    Item { id: overlays; z: 30; anchors.fill: parent }
    ExitConfirmationView {}
    FadeCover { color: Theme.page }
}
