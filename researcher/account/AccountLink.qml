import QtQuick
import QtQuick.Layouts
import Tolvane.Researcher
import Tolvane.Ui

// A way to another form, under the card.
QuietButton {
    Layout.alignment: Qt.AlignHCenter
    Layout.maximumWidth: Window.width - 2 * Theme.spaceL
}
