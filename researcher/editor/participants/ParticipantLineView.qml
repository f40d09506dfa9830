import QtQuick
import Tolvane.Researcher
import Tolvane.Ui

// The controls of a participant's row. Placed by hand: layouts are too slow for a long list.
Item {
    id: view

    required property bool isOnDevice
    required property bool wide // the buttons stand beside the id, not under it
    required property int columns
    readonly property Component familyFields: FamilyFields {} // cloned into "status" when first needed
    readonly property real cell: Math.floor(status.width / columns)

    width: parent.width
    implicitHeight: status.y + status.height + Theme.spaceXs

    Column {
        x: Theme.spaceM
        y: Theme.spaceXs
        width: view.width - x - (view.wide ? status.width : x)
        height: view.wide ? Theme.touch : Theme.spaceXxl

        BodyText {
            objectName: "user"
            width: parent.width
            height: hold.visible ? parent.height - hold.height : parent.height
            font.weight: Font.Medium
            verticalAlignment: hold.visible ? Text.AlignBottom : Text.AlignVCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
        // What the server last said of this device's hold on them: set from C++ on rows of this device.
        CaptionText {
            id: hold
            objectName: "hold"
            width: parent.width
            visible: text !== ""
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }
    }
    Column {
        id: status
        objectName: "status"
        x: view.width - width - Theme.spaceXs
        y: view.wide ? Theme.spaceXs : Theme.spaceXxl + Theme.spaceXs
        width: view.wide ? 780 : view.width - 2 * Theme.spaceXs

        Grid {
            columns: view.columns

            StateButton { objectName: "showpassword"; width: view.cell; iconName: "key"; captionKey: "Participants.Password"; labelKey: "Participants.PasswordLabel" }
            SyncButton {
                objectName: "sync"
                width: view.cell
                iconName: view.isOnDevice ? "upload" : "download"
                captionKey: view.isOnDevice ? "Participants.Upload" : "Participants.Fetch"
                labelKey: view.isOnDevice ? "Participants.UploadLabel" : "Participants.FetchLabel"
            }
            StateButton { objectName: "device"; width: view.cell; iconName: "device"; ink: Theme.inkMuted; captionKey: "Participants.InUse"; labelKey: "Participants.InUseLabel" }
            SyncButton { objectName: "s3sync"; width: view.cell; iconName: "cloud-download"; captionKey: "Participants.Files"; labelKey: "Participants.FilesLabel" }
            StateButton { objectName: "progressreport"; width: view.cell; iconName: "report"; captionKey: "Participants.Report"; labelKey: "Participants.ReportLabel" }
            StateButton { objectName: "family"; width: view.cell; iconName: "family"; captionKey: "Participants.Family" }
            StateButton { objectName: "s3delete"; width: view.cell; iconName: "cloud-delete"; ink: Theme.danger; captionKey: "Participants.Erase"; labelKey: "Participants.EraseLabel" }
        }
    }
}
