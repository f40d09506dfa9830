import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// A column that its ExpandInAnimation grows and collapses.
Item {
    id: block

    default property alias content: column.data
    property alias spacing: column.spacing
    property alias animation: animation
    property real expansion: 1

    Layout.fillWidth: true
    implicitHeight: Math.round(column.implicitHeight * expansion)
    clip: expansion < 1

    ExpandInAnimation { id: animation }

    ColumnLayout { id: column; width: block.width; spacing: Theme.spaceS }
}
