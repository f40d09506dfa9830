import QtQuick
import Tolvane.Platform
import Tolvane.Ui

// A validator's mark around its parent, with the words of `key` on its lower edge.
Rectangle {
    id: outline
    objectName: "Outline"

    property string key
    property int gap

    Node.active: false
    anchors { fill: parent; margins: -gap }
    radius: Theme.radiusM
    color: gap > 0 ? Qt.alpha(Theme.dangerSoft, 0.5) : "transparent"
    border { width: gap > 0 ? 1 : 2; color: Theme.danger }

    Rectangle {
        anchors { right: parent.right; rightMargin: Theme.spaceL; verticalCenter: parent.bottom }
        visible: outline.key !== ""
        width: words.width + 2 * Theme.spaceS
        height: 18
        radius: height / 2
        color: Theme.danger

        LocalizedText {
            id: words
            anchors.centerIn: parent
            key: outline.key
            color: Theme.inkInverse
            font { pixelSize: Theme.textCaption; weight: Font.Medium }
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }
}
