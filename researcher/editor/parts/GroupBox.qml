import QtQuick
import QtQuick.Layouts
import Tolvane.Researcher
import Tolvane.Ui

// A framed row of a RowColumn, whose children stand in a column.
Rectangle {
    default property alias content: column.data

    width: parent.width
    implicitHeight: column.implicitHeight + 2 * column.y
    radius: Theme.radiusM
    color: "transparent"
    border.color: Theme.line

    ColumnLayout {
        id: column
        x: Window.width < Theme.compactBelow ? Theme.spaceM : Theme.spaceL
        y: x
        width: parent.width - 2 * x
        spacing: Theme.spaceM
    }
}
