import QtQuick
import QtQuick.Layouts
import Tolvane.Researcher
import Tolvane.Ui

EditorCard {
    id: card

    required property bool isOnDevice
    property alias emptyKey: empty.key
    readonly property bool wide: rows.width >= 1000
    readonly property int columns: rows.width >= 640 ? 6 : 3

    ParticipantUI {
        resourceLocation: card.isOnDevice ? ParticipantUI.OnDevice : ParticipantUI.Online
        deletionDialogName: card.isOnDevice ? "OnDeviceDeletionDialog" : "OnlineDeletionDialog"
    }
    actions: BusyIcon { objectName: "Spinner"; opacity: 0 }

    EditorNote { id: empty; objectName: "NoItems" }
    RowColumn {
        id: rows

        rowTemplate: LazyRowView {
            property bool flipColor

            estimatedHeight: card.wide ? 52 : 40 + Theme.touch * 6 / card.columns

            ParticipantLineItemUI { body: ParticipantLineView { isOnDevice: card.isOnDevice; wide: card.wide; columns: card.columns } }
            Rectangle { anchors.fill: parent; visible: parent.flipColor; radius: Theme.radiusM; color: Theme.stripe }
        }
    }
    Row {
        objectName: "Pagination"
        visible: count.text !== "1" || page.text !== "1"
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.spaceS

        PaginationView {}
        IconButton { objectName: "Prev"; iconName: "chevron-left"; labelKey: "Previous" }
        NumberField { id: page; objectName: "PageInput"; implicitWidth: 56; text: "1"; nameKey: "Participants.Page"; box.horizontalAlignment: TextInput.AlignHCenter }
        BodyText { anchors.verticalCenter: parent.verticalCenter; key: "Participants.Of"; color: Theme.inkMuted }
        BodyText { id: count; objectName: "PageCount"; anchors.verticalCenter: parent.verticalCenter; plain: "1"; color: Theme.inkMuted }
        IconButton { objectName: "Next"; iconName: "chevron-right"; labelKey: "Next" }
    }
}
