import QtQuick
import Tolvane.Core

// A scene's cover. It starts opaque unless told otherwise, and takes pointer input only while it shows.
Rectangle {
    id: cover
    objectName: "Fade"
    anchors.fill: parent
    z: 1000
    color: "#FAF6EF"

    Fade {}
    MouseArea {
        anchors.fill: parent
        enabled: cover.opacity > 0
        visible: enabled
        onWheel: wheel => wheel.accepted = true
    }
}
