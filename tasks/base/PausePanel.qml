import QtQuick
import QtQuick.Layouts
import Tolvane.Core
import Tolvane.Ui

// Opaque, so that a pause gives no extra look at a stimulus.
Rectangle {
    anchors.fill: parent
    color: Theme.page

    Fade {}
    MouseArea { anchors.fill: parent }
    CornerShapes {}

    ScrollPage {
        anchors.fill: parent
        maximumWidth: 380
        centered: true

        Card {
            objectName: "Dialog"
            spacing: Theme.spaceM

            TitleText { key: "PauseTitle"; horizontalAlignment: Text.AlignHCenter }
            CenteredText { key: "PauseText"; Layout.bottomMargin: Theme.spaceM }
            AppButton { objectName: "Continue"; key: "Continue"; iconName: "play"; Layout.fillWidth: true }
            SecondaryButton { objectName: "Restart"; key: "Restart"; iconName: "restart"; Layout.fillWidth: true }
            QuietButton { objectName: "Main Menu"; key: "MainMenu"; iconName: "home"; Layout.fillWidth: true }
        }
    }
}
