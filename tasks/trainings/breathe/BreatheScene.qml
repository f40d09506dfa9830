import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Tasks
import Tolvane.Ui

TaskFrame {
    id: scene

    property var playerKeyCodes: [Qt.Key_Space]
    readonly property int playerCount: playerKeyCodes.length
    readonly property bool paired: playerCount > 1
    readonly property real footer: roundBar.room + 64

    task: "Breathe"
    instructionKey: ""
    illustration: [
        Example {
            visible: !next.Node.active
            key: scene.paired ? "BreatheIISides" : "TapAnywhereOrSpace"

            BreathDiagram {}
        },
        Halo {
            visible: next.Node.active
            size: 168
            Layout.fillWidth: true

            Icon { anchors.centerIn: parent; name: "heart-filled"; size: 48; color: Theme.coral }
        }
    ]
    startActions: [
        AppButton { id: next; objectName: "Next"; key: "Next"; Node.active: false; Layout.fillWidth: true; implicitHeight: 56 },
        SoundToggle { id: sound; objectName: "AudioToggle"; implicitWidth: 56; implicitHeight: 56 }
    ]
    panels: BreatheResults { id: results; task: scene.task; playerCount: scene.playerCount }

    Breathe {
        id: game
        playerKeyCodes: scene.playerKeyCodes
        audioInstructions: speech
        audioBlockComplete: roundChime
        audioToggle: sound.audioToggle
        averagePerformancePanel: results.average
    }
    AudioSource { id: speech }
    AudioSource { id: roundChime; clip: "Chimes/BlockComplete" }

    Row {
        id: seats
        anchors { fill: parent; leftMargin: Theme.spaceL; rightMargin: Theme.spaceL }
        z: 1
        spacing: Theme.spaceM

        Repeater {
            model: scene.playerCount

            Item {
                id: seat

                required property int index

                objectName: "Player" + (index + 1)
                width: Math.ceil((seats.width + seats.spacing) / scene.playerCount) - seats.spacing
                height: seats.height

                BreathePlayer { reveal: board.reveal; chime: missChime }
                AudioSource { id: missChime; clip: seat.index ? "Chimes/MissSecondPlayer" : "Chimes/Miss" }

                FramedBoard {
                    id: board
                    anchors { fill: parent; bottomMargin: scene.footer }
                    color: seat.index ? "#F6DFC4" : "#CFE6DF"
                }
                TapArea {
                    footer: roundBar.room
                    key: scene.paired ? "BreatheSeat" : "TapEveryBreath"
                    args: scene.paired ? [String(seat.index + 1), String.fromCharCode(scene.playerKeyCodes[seat.index])]
                                       : []
                }
            }
        }
    }
    HiddenPicture { anchors { fill: seats; bottomMargin: scene.footer } }
    Rectangle { visible: scene.paired; anchors.centerIn: seats; width: seats.spacing; height: seats.height; color: Theme.page }
    RoundBar { id: roundBar; level: game.level }
}
