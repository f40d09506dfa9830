import QtQuick
import Tolvane.Platform
import Tolvane.Researcher
import Tolvane.Ui

// A dropdown that rests on a prompt.
Dropdown {
    property string promptKey: labelKey

    model: [labelKey]
    implicitHeight: Theme.touch
    captionOf: option => option === labelKey ? Tr.text(promptKey) : option
}
