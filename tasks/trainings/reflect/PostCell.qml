import QtQuick
import QtQuick.Layouts
import Tolvane.Ui
import Tolvane.Tasks

Rectangle {
    id: cell
    objectName: "Post"

    property bool own
    property bool liked

    Layout.fillWidth: true
    Layout.leftMargin: own ? Theme.spaceXl : 0
    Layout.rightMargin: own ? 0 : Theme.spaceXl
    implicitHeight: column.implicitHeight + Theme.spaceM
    radius: Theme.radiusL
    color: own ? Theme.primarySoft : Theme.surface
    border { width: 1; color: own ? Theme.mint : Theme.line }

    MessageUI {}

    ColumnLayout {
        id: column
        x: Theme.spaceL
        y: Theme.spaceM
        width: cell.width - 2 * x
        spacing: 2

        RowLayout {
            // An author without a display name goes by a participant ID.
            LabelText { visible: author.text.includes("@"); key: "PostByParticipant"; color: Theme.inkMuted; Layout.fillWidth: false }
            LabelText { id: author; objectName: "By"; color: Theme.primaryDark; font.weight: Font.DemiBold; wrapMode: Text.NoWrap; elide: Text.ElideRight }
            CaptionText { objectName: "DateTime"; Layout.fillWidth: false }
        }
        BodyText { objectName: "Text" }
        RowLayout {
            Layout.leftMargin: -Theme.spaceM
            Layout.rightMargin: -Theme.spaceM
            spacing: 0

            IconButton {
                objectName: "Like"
                iconName: "smile"
                labelKey: cell.liked ? "PostUnlike" : "PostLike"
                ink: cell.liked ? Theme.ink : Theme.inkMuted
                contentItem: Item {
                    z: -1

                    Rectangle { anchors.centerIn: parent; width: 17; height: 17; radius: 9; color: cell.liked ? "#FFD144" : "white" }
                }
                background.z: -2
            }
            CaptionText { objectName: "LikedBy" }
            IconButton { objectName: "Report"; iconName: "flag"; iconSize: 18; labelKey: "ReportPostTitle"; ink: Theme.inkMuted }
        }
    }
}
