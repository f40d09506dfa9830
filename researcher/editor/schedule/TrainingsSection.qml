import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Researcher
import Tolvane.Ui

EditorCard {
    id: section

    readonly property TrainingColumns table: TrainingColumns { width: rows.width }

    objectName: "Trainings"
    iconName: "calendar"
    titleKey: "Trainings.Title"
    textKey: "Trainings.Text"

    TrainingsUI { id: trainings }
    Dropdown {
        objectName: "Action"
        visible: rows.children.length > 0
        Layout.maximumWidth: 320
        implicitHeight: Theme.touch
        labelKey: "Trainings.Actions"
        model: ["Trainings.Actions", "Trainings.DuplicateSelected", "Trainings.DeleteSelected", "Trainings.SelectAll"]
        captionOf: option => Tr.text(option)
    }
    Item {
        visible: section.table.wide && rows.children.length > 0
        Layout.bottomMargin: -Theme.spaceS
        implicitHeight: 16

        CaptionText { x: section.table.trainings; key: "Trainings.Trainings" }
        CaptionText { x: section.table.timeLock; key: "Schedule.TimeLock" }
        CaptionText { x: section.table.order; key: "Schedule.InOrder" }
    }
    RowColumn {
        id: rows

        rowTemplate: LazyRowView {
            property int lineCount
            readonly property int perRow: Math.max(1, (section.table.trainingsWidth + 8) / (section.table.lineWidth + 8))

            objectName: "TrainingGroup"
            estimatedHeight: Math.ceil((lineCount + 1) / perRow) * 52 + (section.table.wide ? 16 : 140)

            TrainingGroupUI { body: TrainingGroupView { columns: section.table } }
        }
    }
    Flow {
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        spacing: Theme.spaceS

        SecondaryButton { objectName: "Add"; key: "Trainings.Add"; iconName: "plus" }
        QuietButton { objectName: "Print"; key: "Trainings.Print"; onClicked: trainings.DidTapPrintSchedule() }
    }
}
