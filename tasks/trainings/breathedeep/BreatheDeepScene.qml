import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Tasks
import Tolvane.Ui

TaskFrame {
    id: scene

    task: "BreatheDeep"
    illustration: Example { key: "TapAnywhereOrSpace"; BreathDiagram {} }
    results: ConfettiView {
        objectName: "Confetti"
        Layout.fillWidth: true
        implicitHeight: 96

        Icon { anchors.centerIn: parent; name: "star-filled"; size: 88; color: Theme.amber }
    }

    BreatheDeep { id: game; blockCompleteChime: chime; reveal: board.reveal }
    AudioSource { id: chime; clip: "Chimes/BlockComplete" }

    HiddenPicture { anchors.fill: board }
    FramedBoard { id: board; anchors { fill: parent; margins: Theme.spaceL; topMargin: 0; bottomMargin: 72 } }
    Rectangle {
        objectName: "Feedback"
        Node.active: false
        anchors.centerIn: board
        width: Math.round(scene.unit * 0.36)
        height: width
        radius: width / 2
        color: Theme.surface
        opacity: 0

        Stimulus { anchors.centerIn: parent; size: Math.round(parent.width * 0.8); sprite: "Stimuli/Smiley" }
    }
    TapArea { key: "TapEveryDeepBreath"; footer: Theme.spaceS; onPressed: game.DidTapScreen() }
}
