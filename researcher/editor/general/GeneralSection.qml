import QtQuick
import QtQuick.Layouts
import Tolvane.Researcher
import Tolvane.Ui

ColumnLayout {
    objectName: "General"
    spacing: Theme.spaceL

    GeneralUI {}
    EditorCard {
        iconName: "flask"
        titleKey: "General.Id"
        textKey: "General.IdText"

        Item {
            objectName: "StudyName"
            Layout.fillWidth: true
            Layout.maximumWidth: Theme.formWidth
            implicitHeight: field.implicitHeight

            StudyNameUI {}
            InputField { id: field; width: parent.width; hintKey: "General.IdHint"; dense: true; keyboard: Qt.ImhNoAutoUppercase; box.rightPadding: Theme.touch }
            StateIndicator { objectName: "MicroOpProgressSpinner"; x: parent.width - width - Theme.spaceM; y: (field.box.height - height) / 2 }
        }
        ErrorBanner { objectName: "Error"; visible: opacity > 0 }
    }
    EditorCard {
        objectName: "Reminders"
        iconName: "bell"
        titleKey: "Reminders.Title"
        textKey: "Reminders.Text"

        NotificationsListUI {}
        RowColumn { visible: children.length > 0; spacing: Theme.spaceS; rowTemplate: ReminderRow {} }
        SecondaryButton { objectName: "Add"; key: "Reminders.Add"; iconName: "plus" }
    }
}
