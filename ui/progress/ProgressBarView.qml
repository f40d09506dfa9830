import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// A straight ProgressBar, with its percentage beside it when `labelled`.
Item {
    id: view

    property alias bar: bar
    property alias color: filled.color
    property alias trackColor: track.color
    property bool labelled

    Layout.fillWidth: true
    implicitWidth: 120
    implicitHeight: labelled ? label.implicitHeight : track.height
    Accessible.role: Accessible.ProgressBar
    Accessible.name: label.text

    ProgressBar { id: bar; loadingBar: filled; loadingText: label }

    Rectangle {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        width: view.width - (view.labelled ? 48 : 0)
        height: 8
        radius: height / 2
        color: Theme.line

        Rectangle {
            id: filled

            property real fill

            width: fill > 0 ? Math.max(height, track.width * Math.min(fill, 1)) : 0
            height: track.height
            radius: track.radius
            color: Theme.primary
        }
    }
    LabelText { id: label; anchors.right: parent.right; visible: view.labelled }
}
