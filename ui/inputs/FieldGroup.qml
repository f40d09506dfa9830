import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// The column of a form's fields.
ColumnLayout {
    objectName: "InputFields"
    spacing: Theme.spaceM
    Layout.bottomMargin: Theme.spaceXs
}
