import QtQuick
import QtQuick.Layouts
import Tolvane.Ui
import Tolvane.Participant

FormFrame {
    titleKey: "SlideMenuSettings"

    ParticipantSettings {
        displayNameText: instruction
        displayNameInput: name.input
        displayNameInputSpinner: indicator.spinner
        saveButton: save.actionButton
    }

    BodyText { id: instruction; color: Theme.inkMuted; Layout.topMargin: -Theme.spaceL; Layout.bottomMargin: Theme.spaceM }
    FieldGroup {
        InputField {
            id: name
            objectName: "DisplayName"
            labelKey: "Settings.DisplayName"
            hintKey: "Settings.DisplayNameHint"
            box.rightPadding: Theme.touch

            StateIndicator {
                id: indicator
                anchors { right: name.box.right; rightMargin: Theme.spaceM; verticalCenter: name.box.verticalCenter }
                size: 20
            }
        }
    }
    ActionButton { id: save; objectName: "Save"; key: "Save"; Layout.fillWidth: true }
}
