import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// A count with its name.
Item {
    property alias key: name.key
    property alias answer: answer

    Layout.fillWidth: true
    implicitHeight: Math.max(name.height, stepper.height)

    SpinnerDataPoint { id: answer; spinner: stepper.spinner }

    BodyText { id: name; anchors.verticalCenter: parent.verticalCenter; width: stepper.x - Theme.spaceS; lineHeight: 1 }
    NumberStepper {
        id: stepper
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: Theme.spaceXs
        labelWidth: 52
        maxValue: 12
    }
}
