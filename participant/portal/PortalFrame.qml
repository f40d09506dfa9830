import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Core
import Tolvane.Ui
import Tolvane.Participant

// Both portals. The portal activates the banner and the tabs once it knows the session.
PageFrame {
    id: frame

    property alias tabTargetScene: portal.tabTargetScene

    TaskPortal { id: portal; tileTemplate: TaskTile {} }

    PortalBanner {
        objectName: "Banner"
        Node.active: false
        picture: "Sunrise"

        TeamProgressResource { id: teamRecords }
        TeamProgressRecordStats { id: teamStats; datapump: teamRecords }
        DisplaynamesResource { id: teamNames }
        ProgressSummary { stats: teamStats; breakupChartDialog: teamDialog.dialog; hasTeam: teamDialog.hasTeam }
    }
    Rectangle {
        objectName: "Tab"
        Node.active: false
        Layout.fillWidth: true
        implicitHeight: Theme.touch + 2 * Theme.spaceXs
        radius: height / 2
        color: Theme.surfaceMuted
        Accessible.role: Accessible.PageTabList

        RowLayout {
            anchors { fill: parent; margins: Theme.spaceXs }
            spacing: Theme.spaceXs

            PortalTab { name: "Assess"; iconName: "target"; key: "Home.Assess" }
            PortalTab { name: "Train"; iconName: "leaf"; key: "Home.Train" }
        }
    }
    TileGrid { objectName: "Content" }
    Card {
        objectName: "ReplayFailed"
        Node.active: false
        Layout.maximumWidth: Theme.formWidth
        Layout.alignment: Qt.AlignHCenter

        Icon { name: "warning"; size: 32; color: Theme.warning }
        HeadingText { key: "Home.ReplayFailedTitle" }
        BodyText { key: "Home.ReplayFailedText"; color: Theme.inkMuted }
        SecondaryButton { objectName: "OpenMenu"; key: "Home.OpenMenu"; iconName: "menu"; Layout.fillWidth: true }
    }

    dialogs: TeamDialog { id: teamDialog; stats: teamStats; names: teamNames }
}
