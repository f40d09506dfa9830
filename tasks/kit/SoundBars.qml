import QtQuick
import Tolvane.Tasks
import Tolvane.Ui

// Bars that move with the sound of `audioSource`.
Item {
    id: bars

    property alias audioSource: visualizer.audioSource
    property color color: Theme.primary
    readonly property var levels: Array.from(visualizer.barLevels)
    readonly property real pitch: width / levels.length

    implicitWidth: 260
    implicitHeight: 160

    AudioWaveVisualizer { id: visualizer }

    Repeater {
        model: bars.levels.length

        Rectangle {
            required property int index

            x: (index + 0.2) * bars.pitch
            y: (bars.height - height) / 2
            width: 0.6 * bars.pitch
            height: Math.max(width, bars.levels[index] * bars.height)
            radius: width / 2
            color: bars.color
        }
    }
}
