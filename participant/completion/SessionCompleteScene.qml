import QtQuick
import QtQuick.Layouts
import Tolvane.Core
import Tolvane.Ui
import Tolvane.Participant

Backdrop {
    focus: true
    Keys.onPressed: event => DefaultButton.pressOnEnter(event, card)

    SessionComplete { okButton: ok.actionButton; message: message; uploadingStatus: status; uploadProgressBar: bar; uploadError: notSent.panel }

    ScrollPage {
        anchors.fill: parent
        maximumWidth: Theme.formWidth
        centered: true

        Card {
            id: card
            spacing: Theme.spaceS

            IconDisc {
                Layout.alignment: Qt.AlignHCenter
                Layout.margins: Theme.spaceL
                implicitWidth: 112
                iconName: "check"
                color: Theme.primary
                ink: Theme.inkInverse
                border { width: Theme.spaceM; color: Theme.primarySoft }
            }
            TitleText { key: "Complete.Title"; horizontalAlignment: Text.AlignHCenter }
            CenteredText { id: message }
            ErrorBanner { id: notSent; objectName: "UploadError" }
            CaptionText { id: status; objectName: "UploadingStatus"; key: "Complete.Uploading"; horizontalAlignment: Text.AlignHCenter; Layout.topMargin: Theme.spaceS }
            ProgressBarView { id: bar; objectName: "UploadProgress" }
            ActionButton { id: ok; objectName: "OkButton"; key: "Ok"; Layout.fillWidth: true; Layout.topMargin: Theme.spaceS }
        }
    }
    FadeCover {}
}
