import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Tasks
import Tolvane.Ui

TaskFrame {
    id: scene

    readonly property string missChime: "Chimes/Miss"
    readonly property string roundChime: "Chimes/BlockComplete"

    task: "Relax"
    illustration: Example { key: "TapAnywhereOrSpace"; SoundDiagram {} }
    panels: ResultPanel {
        objectName: "Performance"
        task: scene.task

        FocusGauge { objectName: "BreathePerformance"; implicitWidth: 170; Layout.alignment: Qt.AlignHCenter }
        CenteredText { objectName: "Text"; Layout.maximumHeight: text ? Infinity : 0 }
    }

    Relax {
        id: game
        audioSource: sounds
        natureEntries: Assets.List("Relax/Nature")
        chime: scene.missChime
        blockCompleteChime: scene.roundChime
    }
    AudioSource { id: sounds; preload: [scene.missChime, scene.roundChime] }

    Halo {
        id: halo
        anchors { centerIn: parent; verticalCenterOffset: -Theme.barHeight * 0.75 }
        size: scene.unit * 0.8

        Rectangle {
            objectName: "VisualizerOutline"
            anchors.centerIn: parent
            width: Math.round(halo.size * 0.4) * 2
            height: width
            radius: width / 2
            color: Theme.surface
            border { width: 2; color: Theme.mint }
        }
        SoundBars {
            objectName: "Visualizer"
            anchors.centerIn: parent
            width: halo.size * 0.62
            height: halo.size * 0.4
            audioSource: sounds
        }
        RewardFace { size: Math.round(halo.size * 0.36) }
    }
    TapArea { key: "TapDuringSound"; footer: roundBar.room; onPressed: game.DidTapScreen() }
    RoundBar { id: roundBar; level: game.level }
}
