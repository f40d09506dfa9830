import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// A dropdown of the numbers in `range`.
Dropdown {
    id: picker

    property alias range: range
    property alias check: check // its Validator; a combo box has a `validator` of its own
    signal selected // the participant has turned to it

    Layout.preferredWidth: 88
    rightPadding: 36
    onActiveFocusChanged: if (activeFocus) selected()
    onDownChanged: if (down) selected()
    onSelected: check.OnSelect()

    RangeDropdown { id: range }
    DropdownInputValidator { id: check; outline: outline }
    AnswerOutline { id: outline }
}
