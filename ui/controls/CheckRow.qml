import QtQuick
import QtQuick.Templates as T
import Tolvane.Ui

// What a switch and a check box share: an indicator with a caption ("Text") beside it.
T.CheckBox {
    id: row

    property alias key: caption.key
    property alias args: caption.args
    property alias plain: caption.plain

    implicitWidth: Math.max(Theme.touch, leftPadding + Math.ceil(implicitContentWidth))
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + Theme.spaceS)
    leftPadding: implicitIndicatorWidth + Theme.spaceM
    focusPolicy: Qt.TabFocus
    Accessible.name: caption.text

    contentItem: BodyText {
        id: caption
        objectName: "Text"
        color: row.enabled ? Theme.ink : Theme.inkMuted
        lineHeight: 1
        verticalAlignment: Text.AlignVCenter
    }
}
