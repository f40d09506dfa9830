import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tolvane.Platform
import Tolvane.Ui

// A bare one-line text input. Forms use InputField, which adds label, hint and error.
T.TextField {
    id: box

    property string placeholderKey
    property bool invalid

    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: Theme.controlHeight
    leftPadding: 14
    rightPadding: 14
    verticalAlignment: TextInput.AlignVCenter
    font { family: Theme.family; pixelSize: Theme.textBody }
    color: enabled ? Theme.ink : Theme.inkMuted
    selectionColor: Theme.primary
    selectedTextColor: Theme.inkInverse
    selectByMouse: true
    Accessible.name: placeholder.text

    background: FieldFace { focused: box.activeFocus; invalid: box.invalid }

    LocalizedText {
        id: placeholder
        anchors { fill: parent; leftMargin: box.leftPadding; rightMargin: box.rightPadding }
        visible: !box.length && !box.preeditText
        key: box.placeholderKey
        font: box.font
        color: Theme.inkMuted
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
