import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// A whole number between a minus and a plus button that repeat while held.
RowLayout {
    id: stepper

    property alias spinner: spinner
    property alias minValue: spinner.minValue
    property alias maxValue: spinner.maxValue
    property alias value: spinner.value
    property real labelWidth: 72

    spacing: Theme.spaceS

    Spinner { id: spinner; minus: minus; plus: plus; label: label.input }

    IconButton { objectName: "Minus"; iconName: "minus"; labelKey: "Decrease"; fill: Theme.primarySoft; LongPress { id: minus } }
    InputField {
        id: label
        objectName: "Label"
        Layout.fillWidth: false
        Layout.preferredWidth: stepper.labelWidth
        dense: true
        box { horizontalAlignment: TextInput.AlignHCenter; color: Theme.ink; font.weight: Font.DemiBold }
    }
    IconButton { objectName: "Plus"; iconName: "plus"; labelKey: "Increase"; fill: Theme.primarySoft; LongPress { id: plus } }
}
