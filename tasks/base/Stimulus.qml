import QtQuick
import Tolvane.Platform

// A picture of a trial, `size` wide and high at most, in its own proportions.
Image {
    id: stimulus

    required property real size
    property string sprite // a resource path; C++ may set `source` instead
    property var preload: [] // the resource paths it will show, drawn now so that no onset waits for it

    width: size
    height: size
    sourceSize: Qt.size(Math.max(1, size), Math.max(1, size))
    fillMode: Image.PreserveAspectFit
    source: sprite ? Assets.Url(sprite) : ""

    Repeater {
        model: stimulus.preload

        Image {
            required property string modelData

            visible: false
            source: Assets.Url(modelData)
            sourceSize: stimulus.sourceSize
            fillMode: stimulus.fillMode
        }
    }
}
