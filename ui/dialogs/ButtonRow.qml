import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// Buttons side by side, sharing the width; one above the other when they do not fit.
GridLayout {
    readonly property real needed: {
        let sum = -columnSpacing
        for (let i = 0; i < visibleChildren.length; ++i)
            sum += visibleChildren[i].implicitWidth + columnSpacing
        return sum
    }
    required property real room

    Layout.fillWidth: true
    flow: needed > room ? GridLayout.TopToBottom : GridLayout.LeftToRight
    columnSpacing: Theme.spaceM
    rowSpacing: Theme.spaceS
    onChildrenChanged: {
        for (let i = 0; i < children.length; ++i) {
            const button = children[i]
            button.Layout.fillWidth = true
            button.Layout.preferredWidth = Qt.binding(() => room)
            button.Layout.minimumWidth = Qt.binding(() => Math.min(button.implicitWidth, room))
        }
    }
}
