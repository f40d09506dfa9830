import QtQuick
import Tolvane.Researcher
import Tolvane.Ui

// Stands in for content that is not there yet.
LabelText {
    padding: Theme.spaceL
    color: Theme.inkMuted
    horizontalAlignment: Text.AlignHCenter

    Rectangle { z: -1; anchors.fill: parent; radius: Theme.radiusM; color: Theme.page }
}
