import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Core
import Tolvane.Ui

ModalLayer {
    id: view
    objectName: "SlideMenu"

    anchors.fill: parent
    z: 20
    opacity: 0
    onDismissed: menu.Dismiss()

    SlideMenu {
        id: menu
        backdrop: backdrop
        panel: panel
        participant: participant
        participantIcon: participantIcon
        participantPid: participantPid
        participantSettings: participantSettings
        responseError: responseError
        actionsPanel: actionsPanel
        loginSignupPanel: loginSignupPanel
        loginUser: loginUser
        signupUser: signupUser
        logoutUser: logoutUser
        admin: admin
        dataPath: dataPath
        syncProgress: syncProgress.rings
    }
    Fade {}

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    Pressable {
        id: backdrop
        objectName: "Backdrop"
        anchors { fill: parent; leftMargin: panel.width }
        visible: view.opacity > 0
        focusPolicy: Qt.NoFocus
        Accessible.name: Tr.text("Close", [])
    }
    Rectangle {
        id: panel
        objectName: "Panel"
        visible: view.opacity > 0
        width: 300
        height: view.height
        color: Theme.surface

        ScrollPage {
            anchors.fill: parent
            padding: Theme.spaceM
            spacing: Theme.spaceS

            Rectangle {
                id: participant
                objectName: "Participant"
                Layout.fillWidth: true
                implicitHeight: participantPid.y + participantPid.height + Theme.spaceM
                radius: Theme.radiusL
                color: Theme.primarySoft

                IconButton {
                    id: participantIcon
                    objectName: "Picture"
                    x: Theme.spaceL
                    y: Theme.spaceL
                    width: 56
                    height: 56
                    iconName: "user"
                    labelKey: "Home"
                    fill: Theme.primary
                    ink: Theme.inkInverse
                }
                Pressable {
                    id: participantPid
                    objectName: "User Controls"
                    x: Theme.spaceS
                    y: 80
                    width: parent.width - 2 * Theme.spaceS
                    padding: Theme.spaceS
                    Accessible.name: currentUser.text
                    background: ButtonFace { button: participantPid }
                    contentItem: ColumnLayout {
                        spacing: 2

                        CaptionText { key: currentUser.key ? "SlideMenuWelcome" : "SlideMenuLoggedInAs" }
                        HeadingText { id: currentUser; objectName: "Current User"; font.pixelSize: Theme.textLead }
                    }
                }
            }
            Column {
                id: actionsPanel
                objectName: "Actions"
                Layout.fillWidth: true

                MenuEntry { id: participantSettings; objectName: "Settings"; iconName: "settings"; key: "SlideMenuSettings" }
                MenuEntry {
                    id: logoutUser
                    objectName: "Logout"
                    iconName: "logout"
                    key: "SlideMenuLogout"

                    DoubleRing {
                        id: syncProgress
                        objectName: "SyncProgress"
                        anchors { right: parent.right; rightMargin: Theme.spaceS; verticalCenter: parent.verticalCenter }
                        implicitWidth: 34
                    }
                }
            }
            Column {
                id: loginSignupPanel
                objectName: "LoginSignup"
                Layout.fillWidth: true

                MenuEntry { id: loginUser; objectName: "LoginUser"; iconName: "login"; key: "SlideMenuLogin" }
                MenuEntry { id: signupUser; objectName: "SignupUser"; iconName: "user-plus"; key: "SlideMenuSignup" }
            }
            ErrorBanner { id: responseError; objectName: "MenuError" }
            Divider {}
            Column {
                Layout.fillWidth: true

                MenuEntry { id: admin; objectName: "Admin"; iconName: "flask"; key: "SlideMenuResearcher" }
                MenuEntry { id: dataPath; objectName: "DataPath"; iconName: "folder"; key: "DataPathTitle" }
            }
        }
    }
}
