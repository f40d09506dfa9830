import QtQuick
import Tolvane.Ui

// An on/off button that shows one of two icons.
IconButton {
    id: button

    property string iconOn
    property string iconOff
    property alias toggleButton: toggle

    Accessible.checkable: true
    Accessible.checked: toggle.value

    ToggleButton { id: toggle; spriteOn: Icons.Url(button.iconOn, button.ink); spriteOff: Icons.Url(button.iconOff, button.ink) }
}
