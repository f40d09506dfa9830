import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Ui
import Tolvane.Participant

// What a second start on a data folder says, when another run of the program works in it.
Backdrop {
    Surface {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spaceL, 420)
        height: panel.implicitHeight + 2 * Theme.spaceXl

        ColumnLayout {
            id: panel
            x: Theme.spaceXl
            y: Theme.spaceXl
            width: parent.width - 2 * Theme.spaceXl
            spacing: 0

            IconDisc {
                Layout.bottomMargin: Theme.spaceL
                iconName: "warning"
                color: Theme.dangerSoft
                ink: Theme.danger
            }
            HeadingText { objectName: "Title"; key: "App.AlreadyRunningTitle" }
            BodyText {
                objectName: "Text"
                Layout.topMargin: Theme.spaceS
                key: "App.AlreadyRunningText"
                color: Theme.inkMuted
            }
            AppButton {
                objectName: "Ok"
                Layout.topMargin: 20
                Layout.fillWidth: true
                key: "Ok"
                focus: true
                onClicked: Qt.quit()
            }
        }
    }
}
