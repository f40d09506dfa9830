import QtQuick
import Tolvane.Tasks
import Tolvane.Ui

// 24 tiles to lay over a picture. They come off from the edges inwards, so its subject shows last.
Item {
    id: board

    readonly property alias reveal: reveal
    property color color: Theme.primarySoft
    readonly property int columns: width > height ? 6 : 4
    readonly property int rows: 24 / columns
    readonly property int motifSize: Math.max(1, Math.min(width / columns, height / rows, 160) * 0.36)
    readonly property var cells: {
        const offCentre = cell => Math.hypot(cell % columns - (columns - 1) / 2, Math.floor(cell / columns) - (rows - 1) / 2)
        const scattered = cell => cell * 7 % 24
        return [...Array(24).keys()].sort((a, b) => offCentre(b) - offCentre(a) || scattered(a) - scattered(b))
    }

    function shade(lighter: real): color {
        return Qt.hsla(color.hslHue, color.hslSaturation, Math.min(1, color.hslLightness + lighter), 1)
    }

    Reveal { id: reveal }

    Repeater {
        model: 24

        Rectangle {
            id: tile

            required property int index
            readonly property int column: board.cells[index] % board.columns
            readonly property int row: board.cells[index] / board.columns

            // Whole pixels, so that nothing shows between two tiles.
            x: Math.round(column * board.width / board.columns)
            y: Math.round(row * board.height / board.rows)
            width: Math.round((column + 1) * board.width / board.columns) - x
            height: Math.round((row + 1) * board.height / board.rows) - y
            color: board.shade(0.07)
            opacity: piece.strength

            RevealPiece { id: piece }
            Rectangle {
                anchors { fill: parent; margins: 2 }
                radius: Theme.radiusM
                color: board.shade(-0.1 * (tile.row + tile.column) / (board.rows + board.columns))

                Icon {
                    anchors.centerIn: parent
                    name: "leaf"
                    size: board.motifSize
                    color: Theme.surface
                    mirror: (tile.column + tile.row) % 2
                    opacity: 0.7
                }
            }
        }
    }
}
