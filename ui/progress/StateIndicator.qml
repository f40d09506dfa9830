import QtQuick
import Tolvane.Ui

// Shows how an operation is going; takes no input.
StateIcons {
    property alias spinner: spinner

    MicroOpProgressSpinner { id: spinner }
}
