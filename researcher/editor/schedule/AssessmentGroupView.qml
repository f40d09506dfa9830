import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Researcher
import Tolvane.Ui

GroupBox {
    id: view

    component Labelled: Column {
        property alias key: label.key

        spacing: 6

        LabelText { id: label }
    }

    RowLayout {
        objectName: "Header"

        InputField {
            objectName: "Title"
            Layout.maximumWidth: 420
            dense: true
            placeholderKey: "Assessments.GroupTitle"
            box { implicitHeight: Theme.touch; font.weight: Font.DemiBold }
            Layout.preferredWidth: 420
        }
        Item { Layout.fillWidth: true }
        DeleteButton {}
    }
    ChipFlow {
        objectName: "Assessments"

        Picker { objectName: "Add Assessment"; width: 230; labelKey: "Assessments.AddAssessment" }
    }
    Flow {
        id: footer
        objectName: "Footer"
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        spacing: Theme.spaceL

        Labelled {
            key: "Assessments.When"

            Dropdown {
                objectName: "SchedulingOption"
                width: Math.min(340, footer.width)
                implicitHeight: Theme.touch
                labelKey: "Assessments.When"
                captionOf: option => Tr.text(option)
            }
        }
        NumberField {
            objectName: "ScheduleAfterXSessions"
            implicitWidth: 220
            labelKey: "Assessments.AfterSession"
            alwaysShowHint: true
        }
        Labelled { key: "Schedule.TimeLock"; TimeLockView { errorPanel: error.panel } }
        Labelled {
            key: "Schedule.InOrder"

            ToggleSwitch { objectName: "EnforceSequence"; Accessible.name: Tr.text("Schedule.InOrder") }
        }
    }
    ErrorBanner { id: error; objectName: "Error"; visible: opacity > 0 }
}
