import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tolvane.Core
import Tolvane.Ui
import Tolvane.Tasks

// The team's board, and below it today's question.
SurveyFrame {
    id: scene

    readonly property real columnWidth: 640

    task: "Reflect"
    dialogs: ReportPostView { id: report }

    // The board is not shown before the names are known.
    DisplaynamesResource { id: names; startDelayInSeconds: 0 }
    Reflect {
        scrollRectComponent: board
        topicTemplate: TopicCell {}
        contentPanel: topics
        question: question
        answerPanel: answerPanel
        input: input
        btnReflect: submit.actionButton
        btnSkip: skip.actionButton
        spinner: spinner
        reportPostDialog: report.dialog
        displayName: author
        errorPanel: error.panel
        displaynameResource: names
        markColor: Theme.danger
    }

    survey: SurveyPanel {
        id: panel

        InputFieldForScreenKeyboardPanelAdjuster { panel: panel.body }

        ScrollPage {
            id: board
            anchors { fill: parent; bottomMargin: composer.height + composer.anchors.bottomMargin }
            maximumWidth: scene.columnWidth
            centered: welcome.visible

            ColumnLayout { id: topics; objectName: "Topics"; visible: !welcome.visible; spacing: Theme.spaceL }
            ColumnLayout {
                id: welcome
                visible: topics.children.length === 0
                spacing: Theme.spaceM

                Image { Layout.alignment: Qt.AlignHCenter; source: Theme.taskPicture("Reflect"); sourceSize: Qt.size(88, 88) }
                CenteredText { key: "ReflectWelcome" }
            }
        }
        Card {
            id: composer
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: scene.compact ? Theme.spaceS : Theme.spaceXl }
            width: Math.min(scene.columnWidth, parent.width - 2 * Theme.spaceS)
            padding: scene.compact ? Theme.spaceL : Theme.spaceXl
            spacing: Theme.spaceS

            HeadingText { id: question; objectName: "Question"; font.pixelSize: scene.compact ? Theme.textLead : Theme.textHeading }
            ColumnLayout {
                id: answerPanel
                Layout.topMargin: Theme.spaceXs
                spacing: Theme.spaceXs

                Flickable {
                    Layout.fillWidth: true
                    implicitHeight: Math.min(input.implicitHeight, Math.max(76, panel.body.height * 0.25))
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    onContentYChanged: if (contentY < 0) contentY = 0 // it is focused before it has its height
                    T.ScrollBar.vertical: ScrollThumb {}
                    T.TextArea.flickable: TextAreaBox {
                        id: input
                        objectName: "Answer"
                        implicitHeight: Math.max(76, contentHeight + topPadding + bottomPadding)
                        placeholderKey: "ReflectPlaceholder"
                    }
                }
                CaptionText { id: author; objectName: "Author"; key: "ReflectAuthor"; args: [""] }
            }
            BusyIcon { id: spinner; Layout.alignment: Qt.AlignHCenter; size: 28 }
            ErrorBanner { id: error; objectName: "Error"; visible: opacity > 0 }
            RowLayout {
                spacing: Theme.spaceM

                ActionButton { id: skip; objectName: "Skip"; key: "ReflectSkip"; kind: AppButton.Secondary; horizontalPadding: Theme.spaceXl; Layout.fillWidth: !submit.visible }
                ActionButton {
                    id: submit
                    objectName: "Submit"
                    key: "ReflectSubmit"
                    Layout.fillWidth: true

                    ShakeNo { strength: 10; duration: 0.6 }
                }
            }
        }
    }
}
