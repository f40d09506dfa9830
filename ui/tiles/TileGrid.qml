import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// Tiles in as many columns as fit, sized to fill the width.
Grid {
    id: grid

    readonly property real tileSize: Math.floor((width - (columns - 1) * spacing) / columns)

    Layout.fillWidth: true
    Layout.preferredWidth: 0 // the tiles follow the grid's width, never the other way round
    columns: Math.max(2, Math.floor(width / (width > 1000 ? 220 : 180)))
    spacing: Theme.spaceL
}
