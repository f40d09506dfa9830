import QtQuick
import QtQuick.Layouts
import Tolvane.Researcher
import Tolvane.Ui

// Chips that wrap, followed by its one declared child: the control that adds another.
Flow {
    property Component chipTemplate: ChipView {}

    Layout.fillWidth: true
    Layout.preferredWidth: 0
    spacing: Theme.spaceS
}
