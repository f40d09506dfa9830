import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Ui
import Tolvane.Participant

// The participant's own bar, for the portal's banner.
Pressable {
    id: summary
    objectName: "ProgressSummary"

    property alias stats: chart.stats
    property alias breakupChartDialog: chart.breakupChartDialog
    property bool hasTeam

    Layout.fillWidth: true
    Layout.topMargin: Theme.spaceM
    padding: Theme.spaceM
    horizontalPadding: Theme.spaceL
    Accessible.name: sessions.text
    background: ButtonFace { button: summary; fill: Theme.primaryDark }
    contentItem: ColumnLayout {
        spacing: Theme.spaceS

        RowLayout {
            spacing: Theme.spaceXs

            LabelText {
                id: sessions
                objectName: "SessionXofN"
                color: Theme.inkInverse
            }
            LabelText { visible: summary.hasTeam; key: "Team.Open"; color: Theme.primarySoft; Layout.fillWidth: false }
            Icon { visible: summary.hasTeam; name: "chevron-right"; size: 16; color: Theme.primarySoft }
        }
        ProgressBarView { id: bar; color: Theme.amber; trackColor: Theme.primary; bar.speed: 80 }
    }

    ParticipantProgressSummaryChart { id: chart; progressBar: bar.bar; sessionXofN: sessions }
}
