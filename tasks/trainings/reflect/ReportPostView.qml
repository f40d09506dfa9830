import QtQuick
import Tolvane.Ui
import Tolvane.Tasks

DialogView {
    objectName: "ReportPost"

    property alias dialog: dialog

    iconName: "flag"
    titleKey: "ReportPostTitle"
    textKey: "ReportPostText"
    onDismissed: dialog.Hide()
    buttons: [
        ActionButton { id: cancel; objectName: "Cancel"; key: "Cancel"; kind: AppButton.Secondary },
        ActionButton { id: ok; objectName: "Ok"; key: "ReportPostSend" }
    ]

    ReportPostDialog { id: dialog; okButton: ok.actionButton; cancelButton: cancel.actionButton; reason: reason }

    TextAreaBox { id: reason; objectName: "Reason"; placeholderKey: "ReportPostReason" }
}
