import QtQuick
import Tolvane.Ui

// A transfer's progress: the list of files outside, the current file inside.
ProgressRing {
    id: outer

    property alias rings: rings

    DoubleRadialProgressBar { id: rings }

    ProgressRing {
        objectName: "Inner"
        anchors { fill: parent; margins: outer.thickness * 1.5 }
        thickness: outer.thickness
        color: Theme.amber
    }
}
