import QtQuick
import Tolvane.Platform
import Tolvane.Tasks
import Tolvane.Ui

TaskFrame {
    id: scene

    property alias variation: game.variation

    task: "TwoTap"
    illustration: Example { key: "TapAnywhereOrSpace"; BreathDiagram {} }

    TwoTap { id: game; blockCompleteChime: chime }
    AudioSource { id: chime; clip: "Chimes/BlockComplete" }

    // Nothing here moves: the rhythm must be the participant's own.
    Halo {
        anchors { centerIn: parent; verticalCenterOffset: -Theme.barHeight / 2 }
        size: scene.unit * 0.76

        Stimulus { anchors.centerIn: parent; size: Math.round(parent.size * 0.4); sprite: "tasks/" + scene.task }
    }
    TapArea { key: "TapEveryBreath"; footer: Theme.spaceXl; onPressed: game.DidTapScreen() }
}
