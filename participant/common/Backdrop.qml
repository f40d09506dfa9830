import QtQuick
import Tolvane.Ui

// The page of a screen without chrome, with soft shapes in two corners.
Rectangle {
    id: backdrop

    readonly property real unit: Math.min(width, height)

    component Disc: Rectangle { height: width; radius: width / 2 }

    color: Theme.page

    Disc { width: backdrop.unit * 0.8; x: -width * 0.4; y: -width * 0.5; color: Theme.primarySoft }
    Disc { width: backdrop.unit * 0.7; x: backdrop.width - width * 0.55; y: backdrop.height - width * 0.45; color: Theme.warningSoft }
    Disc { width: backdrop.unit * 0.12; x: backdrop.width - backdrop.unit * 0.48; y: backdrop.height - backdrop.unit * 0.2; color: Theme.mint; opacity: 0.6 }
}
