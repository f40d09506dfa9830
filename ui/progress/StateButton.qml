import QtQuick
import Tolvane.Ui

// An icon button that shows how its operation is going.
StateButtonBase {
    property alias spinner: spinner

    MicroOpProgressSpinner { id: spinner }
}
