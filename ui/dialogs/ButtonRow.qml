import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// Buttons side by side, sharing the width; one above the other when they do not fit.
GridLayout {
    readonly property real needed: {
        let sum = -columnSpacing
        for (const button of visibleChildren)
            sum += button.implicitWidth + columnSpacing
        return sum
    }
    required property real room

    Layout.fillWidth: true
    flow: needed > room ? GridLayout.TopToBottom : GridLayout.LeftToRight
    columnSpacing: Theme.spaceM
    rowSpacing: Theme.spaceS
    onChildrenChanged: {
        for (const button of children)
            button.Layout.fillWidth = true
    }
}
