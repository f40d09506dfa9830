import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Ui

// Running text. Like all texts and fields, it fills the width of a layout.
LocalizedText {
    Layout.fillWidth: true
    color: Theme.ink
    font.pixelSize: Theme.textBody
    lineHeight: 1.15
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
