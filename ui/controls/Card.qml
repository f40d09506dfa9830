import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// A Surface that stacks its children in a column and is as high as they are.
Surface {
    id: card

    default property alias content: column.data
    property alias spacing: column.spacing
    property int padding: Window.width < Theme.compactBelow ? 20 : Theme.spaceXxl

    Layout.fillWidth: true
    implicitWidth: Theme.formWidth
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: Theme.spaceL
    }
}
