import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tolvane.Platform
import Tolvane.Ui

// A text input of several lines that grows with its text.
T.TextArea {
    id: box

    property string placeholderKey

    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: Math.max(120, contentHeight + topPadding + bottomPadding)
    padding: 14
    wrapMode: TextEdit.Wrap
    textFormat: TextEdit.PlainText
    font { family: Theme.family; pixelSize: Theme.textBody }
    color: enabled ? Theme.ink : Theme.inkMuted
    selectionColor: Theme.primary
    selectedTextColor: Theme.inkInverse
    selectByMouse: true
    Accessible.name: placeholder.text
    Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)

    background: FieldFace { focused: box.activeFocus }

    LocalizedText {
        id: placeholder
        anchors { fill: parent; margins: box.padding }
        visible: !box.length && !box.preeditText
        key: box.placeholderKey
        font: box.font
        color: Theme.inkMuted
        wrapMode: Text.Wrap
    }
}
