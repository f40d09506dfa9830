import QtQuick
import Tolvane.Ui

// A round ProgressBar, with its percentage in the middle when `labelled`.
Item {
    id: ring

    property alias bar: bar
    property alias color: filled.color
    property real thickness: Math.max(3, width / 14)
    property bool labelled

    implicitWidth: 96
    implicitHeight: implicitWidth
    Accessible.role: Accessible.ProgressBar
    Accessible.name: label.text

    ProgressBar { id: bar; loadingBar: filled; loadingText: label }

    RingArc { anchors.fill: parent; thickness: ring.thickness; color: Theme.line }
    RingArc { id: filled; anchors.fill: parent; thickness: ring.thickness; color: Theme.primary; fill: 0 }
    HeadingText { id: label; anchors.centerIn: parent; visible: ring.labelled; font.pixelSize: Math.max(8, ring.width / 5) }
}
