import QtQuick
import Tolvane.Tasks
import Tolvane.Ui

// Bars that move with the sound of `audioSource`.
Item {
    id: bars

    property alias audioSource: visualizer.audioSource
    property color color: Theme.primary
    readonly property var scales: Array.from(visualizer.barScales)
    readonly property real pitch: width / scales.length

    implicitWidth: 260
    implicitHeight: 160

    AudioWaveVisualizer { id: visualizer }

    Repeater {
        model: bars.scales.length

        Rectangle {
            required property int index
            property real level: Math.min(1, Math.abs(bars.scales[index]))

            x: (index + 0.2) * bars.pitch
            y: (bars.height - height) / 2
            width: 0.6 * bars.pitch
            height: Math.max(width, level * bars.height)
            radius: width / 2
            color: bars.color

            // Raw samples would flicker, which is no help to someone relaxing.
            Behavior on level { SmoothedAnimation { velocity: 3; reversingMode: SmoothedAnimation.Immediate } }
        }
    }
}
