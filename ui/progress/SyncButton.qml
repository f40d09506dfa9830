import QtQuick
import Tolvane.Ui

// A StateButton that can show a transfer's progress while it waits.
StateButtonBase {
    property alias spinner: spinner

    ParticipantSyncProgress { id: spinner }

    DoubleRing { objectName: "Progress"; anchors.centerIn: parent.symbol; implicitWidth: 30; opacity: 0 }
}
