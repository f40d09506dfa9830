import QtQuick
import QtQuick.Layouts
import Tolvane.Tasks
import Tolvane.Ui

// The performance screen: a gauge for each player and, for two, their mean.
ResultPanel {
    id: panel

    required property int playerCount
    readonly property alias average: average

    objectName: "Performance"

    Row {
        objectName: "PlayerPerformance"
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.spaceL

        Repeater {
            model: panel.playerCount

            Column {
                id: player

                required property int index

                spacing: Theme.spaceS

                LabelText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: panel.playerCount > 1
                    key: "BreathePlayer"
                    args: [String(player.index + 1)]
                }
                FocusGauge {
                    objectName: "Player" + (player.index + 1)
                    width: Math.min(170, (panel.width - 88) / panel.playerCount)
                }
            }
        }
    }
    HeadingText {
        visible: panel.playerCount > 1
        key: "BreatheTogether"
        args: [String(average.focusAsInteger)]
        color: Theme.primary
        horizontalAlignment: Text.AlignHCenter

        BreathePerformance { id: average }
    }
    CenteredText { objectName: "Text" }
}
