import QtQuick
import Tolvane.Ui

// A StateButton that can show a transfer's progress while it waits.
StateButtonBase {
    id: button

    property alias spinner: spinner
    readonly property Component progress: DoubleRing { // built when first shown
        objectName: "Progress"
        anchors.centerIn: button.symbol
        implicitWidth: 30
        opacity: 0
    }

    ParticipantSyncProgress { id: spinner }
}
