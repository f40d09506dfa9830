import QtQuick
import QtQuick.Layouts
import Tolvane.Researcher
import Tolvane.Ui

Column {
    property alias rowTemplate: list.rowTemplate

    objectName: "Rows"
    Layout.fillWidth: true
    Layout.preferredWidth: 0 // the rows follow the column's width, never the other way round

    RowList { id: list }
}
