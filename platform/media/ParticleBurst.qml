import QtQuick
import QtQuick.Particles

// A burst of `delegate` items from this item's centre. Decoration only: it takes no input, and nothing
// of it exists between bursts, so a screen at rest draws nothing.
Item {
    id: root

    property Component delegate
    property int count: 10
    property int lifeSpan: 600 // milliseconds
    property real speed: 60    // pixels a second
    property real angle: 270   // degrees clockwise from the right
    property real spread: 180  // degrees to either side
    property real gravity: 0
    readonly property bool playing: effect.active

    function play() {
        rewind()
        effect.active = true
    }

    function rewind() {
        effect.active = false
    }

    Timer {
        running: root.playing
        interval: root.lifeSpan + 200
        onTriggered: root.rewind()
    }

    Loader {
        id: effect

        anchors.centerIn: parent
        active: false

        sourceComponent: ParticleSystem {
            ItemParticle { delegate: root.delegate }
            Gravity { magnitude: root.gravity; angle: 90 }
            Emitter {
                emitRate: 0
                maximumEmitted: root.count
                lifeSpan: root.lifeSpan
                velocity: AngleDirection {
                    angle: root.angle
                    angleVariation: root.spread
                    magnitude: root.speed
                    magnitudeVariation: root.speed / 2
                }
                Component.onCompleted: burst(maximumEmitted)
            }
        }
    }
}
