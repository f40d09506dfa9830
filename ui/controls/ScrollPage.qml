import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tolvane.Ui

// A centred column, at most `maximumWidth` wide, that scrolls when it is too high and follows the focus.
Flickable {
    id: page

    default property alias content: column.data
    property alias spacing: column.spacing
    property real maximumWidth: Theme.wideWidth
    property real padding: Theme.spaceL
    property bool centered // vertically, while the column fits
    readonly property Item focused: Window.activeFocusItem

    function reveal(item: Item) {
        const top = item.mapToItem(contentItem, 0, 0).y - Theme.spaceXxl
        const bottom = top + item.height + 2 * Theme.spaceXxl
        const wanted = Math.min(top, Math.max(contentY, bottom - height))
        contentY = Math.max(0, Math.min(wanted, contentHeight - height))
    }
    function revealFocus() {
        for (let item = focused; item; item = item.parent) {
            if (item === column)
                reveal(focused)
        }
    }

    implicitHeight: column.implicitHeight + 2 * padding
    contentHeight: Math.max(height, implicitHeight)
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    pixelAligned: true
    clip: true
    onFocusedChanged: revealFocus()
    onHeightChanged: revealFocus()
    T.ScrollBar.vertical: ScrollThumb {}

    ColumnLayout {
        id: column
        x: Math.round((page.width - width) / 2)
        y: page.padding + (page.centered ? Math.round(Math.max(0, page.height - page.implicitHeight) * 0.42) : 0)
        width: Math.min(page.maximumWidth, page.width - 2 * page.padding)
        spacing: Theme.spaceL
    }
}
