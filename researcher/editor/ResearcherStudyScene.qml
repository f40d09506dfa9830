import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Researcher
import Tolvane.Ui

ChromeFrame {
    id: frame

    readonly property real gutter: compact ? Theme.spaceS : Theme.spaceL
    readonly property real pageWidth: Math.min(1200, width - 2 * gutter)

    component Page: ScrollPage {
        anchors.fill: parent
        maximumWidth: frame.pageWidth
        padding: frame.gutter
    }

    Node.tag: "GameController"
    framed: false
    barLabel.objectName: "StudyId"
    dialogs: EditorDialogs { editor: editor }

    StudyUI { id: editor }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIcon { objectName: "Spinner"; anchors.centerIn: parent; size: 36; opacity: 0 }
            Item {
                objectName: "Study"
                anchors.fill: parent

                // A phone has no room for five captions, so there the strip slides, with a tab cut off to say so.
                Flickable {
                    id: slider

                    function follow() {
                        contentX = Math.max(0, Math.min(strip.x + strip.markCenter - width / 2, contentWidth - width))
                    }

                    width: parent.width
                    height: strip.height
                    contentWidth: strip.width + 2 * strip.x
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    onContentWidthChanged: follow()

                    TabStrip {
                        id: strip
                        objectName: "Sections"
                        x: Math.round((frame.width - frame.pageWidth) / 2)
                        width: frame.pageWidth >= 520 ? frame.pageWidth : frame.pageWidth * 5 / 3.3
                        onMarkCenterChanged: slider.follow()
                        tabs: [
                            TabItem { caption: "Editor.General"; iconName: "flask"; page: general },
                            TabItem { caption: "Editor.Training"; iconName: "calendar"; page: training },
                            TabItem { caption: "Editor.Assessments"; iconName: "clipboard"; page: assessments },
                            TabItem { caption: "Editor.Participants"; iconName: "user"; page: participants },
                            TabItem { caption: "Editor.Teams"; iconName: "users"; page: teams }
                        ]
                    }
                }
                Item {
                    id: pages
                    anchors { fill: parent; topMargin: slider.height + Theme.spaceXs }

                    InputFieldForScreenKeyboardPanelAdjuster { panel: pages }
                    Page {
                        id: general

                        GeneralSection {}
                        ResearchersSection {}
                    }
                    Page { id: training; TrainingsSection {} }
                    Page { id: assessments; AssessmentsSection {} }
                    Page { id: participants; ParticipantsSection {} }
                    Page { id: teams; TeamsSection {} }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: footer.height + 2 * footer.y
            color: Theme.surface

            Divider { width: parent.width }
            // Errors show beside the button that saves, whichever section is open.
            ColumnLayout {
                id: footer
                x: Math.round((frame.width - width) / 2)
                y: Theme.spaceS
                width: frame.pageWidth
                spacing: 0

                ErrorBanner {
                    objectName: "ResponseError"
                    Node.tag: "ResponseError"
                    Layout.bottomMargin: Math.round(Theme.spaceS * opacity)
                }
                RowLayout {
                    objectName: "Actions"
                    Layout.alignment: Qt.AlignRight
                    Layout.minimumHeight: Theme.controlHeight
                    spacing: Theme.spaceS

                    ActionButton { objectName: "Cancel"; key: "Cancel"; kind: AppButton.Secondary; Layout.fillWidth: frame.compact }
                    ActionButton { objectName: "Submit"; key: "Editor.SaveAndClose"; Layout.fillWidth: frame.compact }
                }
            }
        }
    }
}
