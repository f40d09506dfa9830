import QtQuick
import Tolvane.Platform
import Tolvane.Researcher
import Tolvane.Ui

// The controls of a training session. Placed by hand: layouts are too slow for a long list.
Item {
    id: view

    required property TrainingColumns columns
    readonly property bool wide: columns.wide

    width: parent.width
    implicitHeight: error.y + Math.round((error.height + Theme.spaceM) * error.opacity)

    Divider { width: view.width }
    TickBox { id: select; objectName: "Select"; y: Theme.spaceM }
    ChipFlow {
        id: trainings

        readonly property real lineWidth: view.columns.lineWidth

        objectName: "Trainings"
        x: view.columns.trainings
        y: view.wide ? select.y : select.y + select.height + Theme.spaceXs
        width: view.columns.trainingsWidth
        chipTemplate: TrainingLine {}

        Picker {
            objectName: "Add Training"
            width: view.columns.pickerWidth
            labelKey: "Trainings.AddTraining"
            promptKey: view.wide ? "Trainings.AddShort" : labelKey
        }
    }
    CaptionText { id: lockLabel; visible: !view.wide; y: trainings.y + trainings.height + Theme.spaceM; key: "Schedule.TimeLock" }
    CaptionText { visible: !view.wide; x: order.x; y: lockLabel.y; key: "Schedule.InOrder" }
    TimeLockView {
        id: lock
        x: view.columns.timeLock
        y: view.wide ? select.y : lockLabel.y + 20
        errorPanel: error.panel
    }
    ToggleSwitch {
        id: order
        objectName: "EnforceSequence"
        x: view.columns.order
        y: lock.y
        Accessible.name: Tr.text("Schedule.InOrder")
    }
    IconButton { objectName: "Duplicate"; x: view.columns.buttons; y: select.y; iconName: "copy"; labelKey: "Trainings.Duplicate"; ink: Theme.primary }
    DeleteButton { x: view.width - width; y: select.y }
    ErrorBanner {
        id: error
        objectName: "Error"
        y: Math.max(trainings.y + trainings.height, lock.y + Theme.touch) + Theme.spaceM
        width: view.width
    }
}
