import QtQuick
import Tolvane.Researcher
import Tolvane.Ui

// The box of a LazyRow. A good estimate of its height keeps the page still while rows are built.
Item {
    property Item body
    property real estimatedHeight

    width: parent.width
    height: body ? body.implicitHeight : estimatedHeight
}
