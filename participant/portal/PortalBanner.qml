import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// The greeting at the top of a portal, beside a rising sun. Children go under the greeting.
Rectangle {
    id: banner

    default property alias content: column.data
    property bool compact
    readonly property int padding: compact ? 20 : Theme.spaceXxl

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.radiusL
    color: Theme.primary

    Image {
        id: sunrise
        anchors { top: parent.top; right: parent.right; margins: banner.padding; topMargin: banner.compact ? 20 : Theme.spaceXl }
        source: "qrc:/assets/portal/Sunrise.svg"
        sourceSize: banner.compact ? Qt.size(52, 52) : Qt.size(68, 68)
    }
    ColumnLayout {
        id: column
        x: banner.padding
        y: banner.padding
        width: banner.width - 2 * banner.padding
        spacing: Theme.spaceXs

        TitleText {
            objectName: "Greeting"
            Layout.rightMargin: sunrise.width + Theme.spaceS
            color: Theme.inkInverse
            font.pixelSize: banner.compact ? Theme.textHeading : Theme.textTitle
        }
        BodyText { objectName: "Outlook"; Layout.rightMargin: sunrise.width + Theme.spaceS; color: Theme.primarySoft }
    }
}
