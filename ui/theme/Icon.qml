import QtQuick
import Tolvane.Ui

// A line icon of assets/icons, by its file's name.
Image {
    property string name
    property color color: Theme.ink
    property int size: Theme.iconSize

    source: Icons.Url(name, color)
    sourceSize: Qt.size(size, size)
    fillMode: Image.PreserveAspectFit
}
