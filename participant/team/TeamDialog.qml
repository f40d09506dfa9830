import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Ui
import Tolvane.Participant

DialogView {
    id: view
    objectName: "TeamDialog"

    property alias dialog: dialog
    property alias stats: breakup.progressRecordStats
    property alias names: breakup.displaynamesResource
    readonly property bool hasTeam: chart.Node.active

    titleKey: "Team.Title"
    panelWidth: chart.series.length > 7 ? 600 : 420
    onDismissed: dialog.Hide()
    buttons: AppButton { objectName: "Close"; key: "Close"; onClicked: dialog.Hide() }

    Dialog { id: dialog }
    ProgressChartDialog {}
    TeamProgressBreakupChart { id: breakup; chart: chart; container: chart; sessionText: chart.label }

    DonutChart { id: chart; objectName: "TeamChart" }
    BodyText { visible: !view.hasTeam; key: "Team.None"; color: Theme.inkMuted }
}
