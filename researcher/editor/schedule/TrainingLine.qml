import QtQuick
import Tolvane.Platform
import Tolvane.Researcher
import Tolvane.Ui

// A training in its session's row. It is named after the training.
Item {
    id: line

    width: parent.lineWidth
    height: minutes.visible ? minutes.height : Theme.touch

    TrainingUILineItem {}
    Rectangle { width: line.width; height: Theme.touch; radius: Theme.radiusM; color: Theme.primarySoft }
    LabelText {
        id: title
        x: Theme.spaceM
        width: (minutes.visible ? minutes.x : remove.x) - x
        height: Theme.touch
        plain: line.objectName
        color: Theme.primaryDark
        verticalAlignment: Text.AlignVCenter
    }
    NumberField {
        id: minutes
        objectName: "Minutes"
        x: remove.x - width
        implicitWidth: 88
        keyboard: Qt.ImhFormattedNumbersOnly
        unitKey: "Schedule.Min"
        nameKey: "Trainings.Minutes"
    }
    IconButton {
        id: remove
        objectName: "Delete"
        x: line.width - width
        iconName: "close"
        ink: Theme.primaryDark
        Accessible.name: Tr.text("Editor.Remove", [title.text])
    }
}
