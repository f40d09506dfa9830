import QtQuick
import Tolvane.Ui

// Still rings to rest the eyes on. Children lie on top.
Item {
    id: halo

    required property real size

    implicitWidth: size
    implicitHeight: size

    Repeater {
        model: [1, 0.8, 0.6]

        Rectangle {
            required property real modelData

            anchors.centerIn: parent
            width: Math.round(halo.size * modelData / 2) * 2
            height: width
            radius: width / 2
            color: Theme.mint
            opacity: 0.16
        }
    }
}
