import QtQuick
import Tolvane.Ui

// The box behind a text field, a text area or a dropdown.
Rectangle {
    property bool focused
    property bool invalid

    radius: Theme.radiusM
    color: enabled ? Theme.surface : Theme.surfaceMuted
    border.width: focused || invalid ? 2 : 1
    border.color: invalid ? Theme.danger : focused ? Theme.primary : enabled ? Theme.lineStrong : Theme.line
}
