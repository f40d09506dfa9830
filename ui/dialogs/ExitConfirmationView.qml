import QtQuick
import Tolvane.Ui

DialogView {
    objectName: "ExitConfirmation"
    iconName: "power"
    titleKey: "ExitConfirmationTitle"
    textKey: "ExitConfirmationText"
    onDismissed: dialog.DidTapCancel()
    buttons: [
        SecondaryButton { objectName: "Cancel"; key: "Cancel"; onClicked: dialog.DidTapCancel() },
        AppButton { objectName: "Ok"; key: "Exit"; onClicked: dialog.DidTapOk() }
    ]

    property alias dialog: dialog

    ExitConfirmationDialog { id: dialog }
}
