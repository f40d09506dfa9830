import QtQuick
import QtQuick.Layouts
import Tolvane.Core
import Tolvane.Ui
import Tolvane.Participant

Backdrop {
    Item {
        objectName: "Chooser"
        anchors.fill: parent
        focus: true
        Keys.onPressed: event => DefaultButton.pressOnEnter(event, card)

        SelectLanguage {
            id: chooser
            fadeObjects: [welcome, invitation, proceed.contentItem]
            localeDropDown: languages.localeDropdown
            exitConfirmationDialog: exit.dialog
        }

        ScrollPage {
            anchors.fill: parent
            maximumWidth: 400
            centered: true
            spacing: Theme.spaceXl

            Logo { size: 80; named: false; Layout.alignment: Qt.AlignHCenter }
            TitleText { id: welcome; objectName: "Welcome"; key: "Language.Welcome"; horizontalAlignment: Text.AlignHCenter }
            Card {
                id: card

                CenteredText { id: invitation; key: "Language.Choose" }
                LanguageDropdown { id: languages; objectName: "Language" }
                AppButton { id: proceed; objectName: "Continue"; key: "Continue"; Layout.fillWidth: true; onClicked: chooser.DidTapContinue() }
            }
        }
        IconButton {
            objectName: "CloseButton"
            anchors { top: parent.top; right: parent.right; margins: Theme.spaceS }
            iconName: "close"
            labelKey: "Exit"
            onClicked: chooser.DidTapExit()
        }
    }
    ExitConfirmationView { id: exit }
    FadeCover { opacity: 0 }
}
