import QtQuick
import Tolvane.Core

Text {
    width: 200
    height: 200
    z: 2000
    color: "black"
    font.pointSize: 22
    text: counter.fps

    FPS { id: counter }
}
