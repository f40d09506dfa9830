import QtQuick

// Soft shapes in two corners of a page, which frame a narrow column on a wide screen.
Item {
    id: shapes

    readonly property real unit: Math.min(height, width < Theme.wideWidth ? width : width / 2)

    component Disc: Rectangle { height: width; radius: width / 2 }

    anchors.fill: parent
    visible: width >= Theme.wideWidth

    Disc { width: shapes.unit * 0.8; x: -width * 0.4; y: -width * 0.5; color: Theme.primarySoft }
    Disc { width: shapes.unit * 0.7; x: shapes.width - width * 0.55; y: shapes.height - width * 0.45; color: Theme.warningSoft }
    Disc { width: shapes.unit * 0.12; x: shapes.width - shapes.unit * 0.2; y: shapes.height - shapes.unit * 0.48; color: Theme.mint; opacity: 0.6 }
}
