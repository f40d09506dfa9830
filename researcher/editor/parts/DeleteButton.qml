import QtQuick
import Tolvane.Researcher
import Tolvane.Ui

IconButton {
    objectName: "Delete"
    iconName: "trash"
    labelKey: "Delete"
    ink: Theme.danger
}
