import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Ui
import Tolvane.Tasks

// A questionnaire made of `pages`, each a MindLogPage. On the last one Done takes the place of Next.
SurveyFrame {
    id: frame

    property alias variant: game.variant
    property list<MindLogPage> pages
    readonly property var pageList: Array.from({ length: pages.length }, (_, index) => pages[index])
    readonly property MindLogPage lastPage: pageList[pageList.length - 1] ?? null

    toastKey: "MindLogSaved"
    Component.onCompleted: {
        for (const page of pageList)
            page.tabGroup = strip.group
        lastPage.next.visible = false
    }

    MindLog { id: game }

    survey: SurveyPanel {
        MindLogPageStackValidator { dataPoints: answers; done: done; tabGroup: strip.group; incompleteNotice: notice }
        SurveyDataPoints { id: answers; dataPoints: [].concat(...frame.pageList.map(page => page.answers)) }

        TabStrip {
            id: strip
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(600, parent.width - 2 * Theme.spaceS)
            tabs: frame.pageList.map(page => page.tab)
        }
        Item {
            anchors { fill: parent; topMargin: strip.height + Theme.spaceXs }
            data: frame.pageList
        }
        ColumnLayout {
            parent: frame.lastPage?.next.parent ?? null
            spacing: Theme.spaceS

            AppButton {
                id: done
                objectName: "Done"
                key: "Done"
                iconName: "check"
                Layout.fillWidth: true

                ShakeNo { strength: 10; duration: 0.6 }
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: notice.height // its room is kept, so that it appears within view

                LabelText {
                    id: notice
                    Node.active: false
                    width: parent.width
                    key: "MindLogIncomplete"
                    color: Theme.danger
                    horizontalAlignment: Text.AlignHCenter
                    Accessible.role: Accessible.AlertMessage
                }
            }
        }
    }
}
