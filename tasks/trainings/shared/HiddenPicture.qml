import QtQuick
import Tolvane.Ui

// The landscape that a `FramedBoard` covers. Being square, it is cropped to the room it gets.
Image {
    // In steps, so that resizing the window does not draw it afresh at every pixel.
    readonly property int side: 400 * Math.max(1, Math.ceil(Math.max(width, height) / 400))

    objectName: "Background"
    sourceSize: Qt.size(side, side)
    fillMode: Image.PreserveAspectCrop
    clip: true
}
