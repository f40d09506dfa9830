import QtQuick
import Tolvane.Researcher
import Tolvane.Ui

// Every dialog of the study editor. The sections find theirs by name.
Item {
    id: dialogs

    required property StudyUI editor

    component CloudDeletionView: InputDialogView {
        iconName: "cloud-delete"
        alarming: true
        titleKey: "Participants.DeleteTitle"
        okKey: "Participants.Erase"
        sizerName: ""
        field { objectName: "Password"; labelKey: "Participants.AccessPhrase"; password: true }

        ConfirmS3DeletionDialog {}
    }

    anchors.fill: parent

    ToolTipView {}
    DialogView {
        objectName: "CriticalErrorDialog"
        iconName: "alert"
        alarming: true
        titleKey: "Editor.CriticalTitle"
        buttons: [
            SecondaryButton { objectName: "Stay"; key: "Editor.Stay"; onClicked: critical.Hide() },
            AppButton { objectName: "Ok"; key: "Editor.Leave"; onClicked: critical.DidTapOk() }
        ]
        onDismissed: critical.Hide()

        CriticalErrorDialog { id: critical }
    }
    DialogView {
        objectName: "ScheduleChangeConfirmationDialog"
        titleKey: "Confirm"
        textKey: "Editor.ScheduleChange"
        buttons: [
            SecondaryButton { objectName: "Cancel"; key: "Cancel"; onClicked: scheduleChange.Hide() },
            AppButton { objectName: "Ok"; key: "Save"; onClicked: dialogs.editor.HideScheduleConfirmationDialogAndSaveStudy() }
        ]
        onDismissed: scheduleChange.Hide()

        Dialog { id: scheduleChange }
    }
    InputDialogView {
        objectName: "AddNotificationDialog"
        iconName: "bell"
        titleKey: "Reminders.AddTimeTitle"
        field { labelKey: "Reminders.Time"; hintKey: "Reminders.TimeHint"; keyboard: Qt.ImhTime }

        AddNotificationDialog {}
    }
    InputDialogView {
        objectName: "AddResearcherDialog"
        iconName: "user-plus"
        titleKey: "Researchers.Add"
        textKey: "Researchers.AddText"
        field { labelKey: "Account.Email"; keyboard: Qt.ImhEmailCharactersOnly }

        AddResearcherDialog {}
    }
    InputDialogView {
        objectName: "DuplicateTrainingGroupsDialog"
        iconName: "copy"
        titleKey: "Trainings.Duplicate"
        textKey: "Trainings.DuplicateText"
        okKey: "Trainings.Duplicate"
        field { labelKey: "Trainings.Copies"; keyboard: Qt.ImhDigitsOnly; dense: true }

        DuplicateTrainingGroupsDialog {}
    }
    DeletionDialogView {
        objectName: "ConfirmTrainingGroupDeletionDialog"
        onConfirmed: trainingDeletion.DidTapOk()
        onDismissed: trainingDeletion.Hide()

        ConfirmTrainingGroupDeletionDialog { id: trainingDeletion }
    }
    DeletionDialogView {
        objectName: "ConfirmAssessmentGroupDeletionDialog"
        textKey: "Assessments.DeleteText"

        Dialog {}
    }
    InputDialogView {
        objectName: "AddSiteDialog"
        iconName: "pin"
        titleKey: "Sites.AddTitle"
        field { labelKey: "Sites.Name"; hintKey: "Sites.NameHint"; keyboard: Qt.ImhLowercaseOnly }

        AddSiteDialog {}
    }
    InputDialogView {
        objectName: "GenerateLoginsDialog"
        iconName: "user-plus"
        titleKey: "Sites.Generate"
        okKey: "Sites.GenerateOk"
        sizerName: "CredentialsSizer"
        field { objectName: "Credentials"; labelKey: "Sites.Count"; hintKey: "Sites.CountHint"; keyboard: Qt.ImhDigitsOnly }

        GenerateLoginsDialog {}
    }
    CloudDeletionView { objectName: "OnDeviceDeletionDialog" }
    CloudDeletionView { objectName: "OnlineDeletionDialog" }
    AddMembersView {}
    DeletionDialogView {
        objectName: "ConfirmMessageGroupDeletionDialog"
        textKey: "Teams.DeleteText"

        ConfirmMessageGroupDeletionDialog {}
    }
}
