import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// An ErrorPanel. In a layout it takes room only as far as it has faded in.
LabelText {
    id: banner

    property alias panel: panel

    Layout.preferredHeight: Math.round(implicitHeight * opacity)
    padding: Theme.spaceM
    leftPadding: 42
    opacity: 0
    clip: opacity < 1
    lineHeight: 1.1
    Accessible.role: Accessible.AlertMessage

    // Forms report failures without setting a status, so the normal colour is the error's too.
    ErrorPanel { id: panel; normalColor: Theme.danger; warningColor: Theme.warning; errorColor: Theme.danger }

    Rectangle {
        z: -1
        anchors.fill: parent
        radius: Theme.radiusM
        color: Qt.colorEqual(banner.color, Theme.warning) ? Theme.warningSoft : Theme.dangerSoft
    }
    Icon { x: Theme.spaceM; y: 11; name: "alert"; size: 20; color: banner.color }
}
