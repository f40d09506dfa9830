import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Ui
import Tolvane.Participant

// What a second start on a data folder says, when another run of the program works in it: on this machine,
// or on the one named in the lock, which may no longer use the folder at all; or when a lock that no run
// holds cannot be taken over.
Backdrop {
    readonly property string keyPart: lock.holder === "machine" ? "InUseOnOtherMachine"
                                      : lock.holder === "leftover" ? "LeftOverLock" : "AlreadyRunning"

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
            HeadingText {
                objectName: "Title"
                key: "App." + keyPart + "Title"
            }
            BodyText {
                objectName: "Text"
                Layout.topMargin: Theme.spaceS
                key: "App." + keyPart + "Text"
                args: [lock.machine, lock.file]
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
