import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Researcher
import Tolvane.Ui

DialogView {
    objectName: "AddParticipantsToGroupDialog"
    iconName: "users"
    titleKey: "Teams.AddMembers"
    buttons: [
        ActionButton { objectName: "Add"; key: "Add"; kind: AppButton.Secondary },
        AppButton { objectName: "Done"; key: "Done" }
    ]

    AddParticipantsToGroupDialog {}
    Dropdown {
        objectName: "Sites"
        Layout.bottomMargin: Theme.spaceS
        labelKey: "Sites.Site"
        captionOf: option => option === "Select site" ? Tr.text(option) : option
    }
    InputField { labelKey: "Teams.Numbers"; hintKey: "Teams.NumbersHint" }
}
