import QtQuick
import QtQuick.Layouts
import Tolvane.Researcher
import Tolvane.Ui

EditorCard {
    objectName: "Assessments"
    iconName: "clipboard"
    titleKey: "Assessments.Title"
    textKey: "Assessments.Text"

    AssessmentsUI {}
    RowColumn {
        visible: children.length > 0
        spacing: Theme.spaceM
        rowTemplate: LazyRowView {
            objectName: "AssessmentGroup"
            estimatedHeight: width > 700 ? 211 : 340

            AssessmentGroupUI { body: AssessmentGroupView {} }
        }
    }
    RowLayout {
        objectName: "Add Assessment Group Sizing Panel"

        SecondaryButton { objectName: "Add Assessment Group"; key: "Assessments.Add"; iconName: "plus" }
    }
}
