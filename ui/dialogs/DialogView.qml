import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// The look of every dialog. Declare the Dialog (or a subclass) and any fields inside it.
ModalLayer {
    id: view

    default property alias content: fields.data
    property alias buttons: buttonRow.data
    property alias titleKey: title.key
    property alias textKey: message.key
    property alias textArgs: message.args
    property string iconName
    property bool alarming
    property real panelWidth: 420

    anchors.fill: parent
    z: 30
    opacity: 0
    Accessible.role: Accessible.Dialog
    Accessible.name: title.text
    Keys.onPressed: event => DefaultButton.pressOnEnter(event, buttonRow)

    Rectangle { anchors.fill: parent; color: Theme.scrim }

    ScrollPage {
        id: page
        anchors.fill: parent
        visible: view.opacity > 0
        maximumWidth: view.panelWidth
        centered: true

        InputFieldForScreenKeyboardPanelAdjuster { panel: page }

        Surface {
            objectName: "DialogBg"
            Layout.fillWidth: true
            implicitHeight: panel.implicitHeight + 2 * Theme.spaceXl

            ColumnLayout {
                id: panel
                objectName: "Panel"
                x: Theme.spaceXl
                y: Theme.spaceXl
                width: parent.width - 2 * Theme.spaceXl
                spacing: 0

                IconDisc {
                    visible: view.iconName !== ""
                    Layout.bottomMargin: Theme.spaceL
                    iconName: view.iconName
                    color: view.alarming ? Theme.dangerSoft : Theme.primarySoft
                    ink: view.alarming ? Theme.danger : Theme.primary
                }
                HeadingText { id: title; objectName: "Title"; Layout.preferredHeight: text ? -1 : 0 }
                BodyText {
                    id: message
                    objectName: "Text"
                    Layout.topMargin: text && title.text ? Theme.spaceS : 0
                    Layout.preferredHeight: text ? -1 : 0
                    color: Theme.inkMuted
                }
                ColumnLayout { id: fields; spacing: Theme.spaceS; Layout.topMargin: children.length ? Theme.spaceL : 0 }
                LabelText {
                    objectName: "Error"
                    Layout.preferredHeight: Math.round(implicitHeight * opacity)
                    topPadding: Theme.spaceM
                    color: Theme.danger
                    opacity: 0
                    Accessible.role: Accessible.AlertMessage
                }
                ButtonRow { id: buttonRow; room: panel.width; Layout.topMargin: 20 }
            }
        }
    }
}
