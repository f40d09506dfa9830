import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Ui

// A wide scene: the chrome, an error banner that stays in view, and a scrolling column for the children.
ChromeFrame {
    id: frame

    default property alias content: page.content
    property alias header: header.data // stays above the column
    property alias footer: footer.data // stays below it
    property alias maximumWidth: page.maximumWidth
    property alias page: page
    property alias errorBanner: banner

    component Strip: ColumnLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.leftMargin: Theme.spaceL
        Layout.rightMargin: Theme.spaceL
        spacing: Theme.spaceS
    }

    body: ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Strip { id: header; Layout.maximumWidth: page.maximumWidth }
        Strip {
            Layout.maximumWidth: page.maximumWidth

            ErrorBanner { id: banner; objectName: "ResponseError"; Node.tag: "ResponseError" }
        }
        ScrollPage { id: page; maximumWidth: frame.width >= Theme.largeFrom ? 1160 : 800; Layout.fillWidth: true; Layout.fillHeight: true }
        Strip { id: footer; Layout.maximumWidth: page.maximumWidth; Layout.bottomMargin: children.length ? Theme.spaceM : 0 }
    }
}
