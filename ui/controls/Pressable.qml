import QtQuick
import QtQuick.Templates as T
import Tolvane.Ui

// A button without a look: reached with Tab, pressed with Space or Enter.
// A tap leaves the focus where it is, so that a task's keys never press the button again.
T.AbstractButton {
    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    Accessible.role: Accessible.Button
    onVisibleChanged: if (!visible) focus = false // Qt goes on giving keys to what is hidden
    Keys.onReturnPressed: event => { if (!event.isAutoRepeat) clicked() }
    Keys.onEnterPressed: event => { if (!event.isAutoRepeat) clicked() }
}
