import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// A count with its name.
RowLayout {
    id: row

    property string key
    property alias answer: answer

    spacing: Theme.spaceS

    SpinnerDataPoint { id: answer; spinner: stepper.spinner }

    BodyText { key: row.key; lineHeight: 1 }
    NumberStepper { id: stepper; Layout.fillWidth: false; spacing: Theme.spaceXs; labelWidth: 52; maxValue: 12 }
}
