import QtQuick
import Tolvane.Platform
import Tolvane.Ui
import Tolvane.Tasks

TaskFrame {
    id: scene

    task: "Rest"
    illustration: Example { key: "RestExample"; Icon { name: "bell"; size: 40; color: Theme.primary } }
    panels: ResultPanel {
        objectName: "Performance"
        task: scene.task
        headingKey: "RestDoneTitle"

        CenteredText { key: "RestDoneText" }
    }

    Rest { blockCompleteChime: "Chimes/BlockComplete" }
    AudioSource { preload: ["Chimes/BlockComplete"] }

    Icon { id: moon; anchors.centerIn: parent; name: "moon"; size: 72; color: Theme.mint }
    CenteredText { anchors { top: moon.bottom; left: parent.left; right: parent.right; margins: Theme.spaceXl } key: "RestNow" }
}
