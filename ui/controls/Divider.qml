import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Theme.line
}
