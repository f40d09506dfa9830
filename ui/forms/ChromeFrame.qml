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
    property alias barLabel: barLabel // says where one is, beside the exit button
    property alias toast: toast.toast
    property bool framed: true // by shapes in the corners, on a wide screen
    readonly property bool compact: width < Theme.compactBelow

    color: Theme.page

    // These two come first: they must have started by the time the side menu deactivates them.
    ToastView { id: toast }
    DataPathView {}

    CornerShapes { visible: frame.framed && width >= Theme.wideWidth }
    Item { id: body; anchors { fill: parent; topMargin: Theme.barHeight } }
    RowLayout {
        objectName: "Chrome"
        x: Theme.spaceS
        width: frame.width - 2 * Theme.spaceS
        height: Theme.barHeight
        spacing: Theme.spaceXs

        IconButton { objectName: "Menu"; iconName: "menu"; labelKey: "Menu" }
        Logo { size: 28 }
        BodyText {
            id: barLabel
            color: Theme.inkMuted
            font.weight: Font.DemiBold
            lineHeight: 1
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        IconButton { objectName: "CloseButton"; iconName: "close"; labelKey: "Exit" }
    }
    SlideMenuView {}
    Item { id: overlays; z: 30; anchors.fill: parent }
    ExitConfirmationView {}
    FadeCover { color: Theme.page }
}
