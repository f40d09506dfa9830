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
        CaptionText { x: section.table.buttons + (Theme.touch - width) / 2; key: "Trainings.CopyColumn" }
        CaptionText { x: rows.width - (Theme.touch + width) / 2; key: "Trainings.DeleteColumn" }
    }
    RowColumn {
        id: rows

        rowTemplate: LazyRowView {
            property int lineCount

            objectName: "TrainingGroup"
            estimatedHeight: section.table.estimateHeight(lineCount)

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
