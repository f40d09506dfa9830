import QtQuick
import Tolvane.Researcher
import Tolvane.Ui

// Asks before something is deleted. Declare the Dialog inside it.
DialogView {
    id: view

    signal confirmed

    iconName: "trash"
    alarming: true
    titleKey: "Confirm"
    buttons: [
        SecondaryButton { objectName: "No"; key: "Cancel"; onClicked: view.dismissed() },
        ActionButton { objectName: "Yes"; key: "Delete"; kind: AppButton.Danger; onClicked: view.confirmed() }
    ]
}
