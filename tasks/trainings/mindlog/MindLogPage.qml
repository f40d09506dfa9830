import QtQuick
import QtQuick.Layouts
import Tolvane.Ui
import Tolvane.Tasks

// A page of the questionnaire: a heading, cards of questions, and Next.
ScrollPage {
    id: page

    default property alias questions: questions.data
    required property string topic // "Sleep": it names the page, its tab and its heading's texts
    property string iconName
    property alias validators: stack.validators
    property var answers: [] // DataPoints, in the order of the file
    property alias tabGroup: tabPage.tabGroup
    property alias next: next
    readonly property TabItem tab: TabItem { caption: "MindLogTab" + page.topic; iconName: page.iconName; page: page }

    objectName: topic
    anchors.fill: parent
    maximumWidth: 600

    content: [
        RowLayout {
            spacing: Theme.spaceM

            IconDisc { iconName: page.iconName }
            Item {
                Layout.fillWidth: true
                implicitHeight: intro.y + intro.height

                HeadingText { id: heading; width: parent.width; key: "MindLogTitle" + page.topic }
                CaptionText { id: intro; y: heading.height + 2; width: parent.width; key: "MindLogIntro" + page.topic }
            }
        },
        ColumnLayout { id: questions; spacing: Theme.spaceM },
        AppButton {
            id: next
            objectName: "Next"
            key: "Next"
            Layout.fillWidth: true

            ShakeNo { strength: 10; duration: 0.6 }
        }
    ]

    MindLogTabPage { id: tabPage; next: next }
    InputStackValidator { id: stack }
}
