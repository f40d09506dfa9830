import QtQuick
import Tolvane.Researcher
import Tolvane.Ui

QuietButton {
    iconName: "plus"
    implicitHeight: Theme.touch
    font.pixelSize: Theme.textLabel
}
