import QtQuick
import QtQuick.Layouts

// The greeting at the top of a portal, beside a round picture. Children go under the greeting.
Rectangle {
    id: banner

    default property alias content: column.data
    property alias titleKey: title.key
    property alias textKey: outlook.key
    required property string picture // in assets/portal
    readonly property bool compact: Window.width < Theme.compactBelow
    readonly property int padding: compact ? 20 : Theme.spaceXxl

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.radiusL
    color: Theme.primary

    Image {
        id: emblem
        anchors { top: parent.top; right: parent.right; margins: banner.padding; topMargin: banner.compact ? 20 : Theme.spaceXl }
        source: "qrc:/assets/portal/" + banner.picture + ".svg"
        sourceSize: banner.compact ? Qt.size(52, 52) : Qt.size(68, 68)
    }
    ColumnLayout {
        id: column
        x: banner.padding
        y: banner.padding
        width: banner.width - 2 * banner.padding
        spacing: Theme.spaceXs

        TitleText {
            id: title
            objectName: "Greeting"
            Layout.rightMargin: emblem.width + Theme.spaceS
            color: Theme.inkInverse
            font.pixelSize: banner.compact ? Theme.textHeading : Theme.textTitle
        }
        BodyText { id: outlook; objectName: "Outlook"; Layout.rightMargin: emblem.width + Theme.spaceS; color: Theme.primarySoft }
    }
}
