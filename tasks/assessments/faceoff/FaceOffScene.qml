import QtQuick
import Tolvane.Platform
import Tolvane.Tasks

TaskFrame {
    id: scene

    property alias variation: game.variation

    task: "FaceOff"
    illustration: [
        Example { key: "FaceOffExampleLeft"; FaceWithArrow { face: "F1_HA"; way: "Left"; above: true } },
        Example { key: "FaceOffExampleRight"; FaceWithArrow { face: "M2_SA"; way: "Right" } }
    ]

    component FaceWithArrow: Item {
        id: example

        property string face
        property string way
        property bool above

        width: 64
        height: 88

        Stimulus { y: example.above ? 24 : 0; size: 64; sprite: "Sprites/" + example.face + "_C" }
        Stimulus { x: 17; y: example.above ? -2 : 62; size: 30; sprite: "FaceOff/Arrow" + example.way }
    }

    component Slot: Stimulus {
        anchors.centerIn: parent
        size: Math.floor(face.size * 0.26)
        preload: Assets.List("FaceOff")
    }

    FaceOff {
        id: game
        maleEntries: ["M1", "M2", "M3", "M4"]
        femaleEntries: ["F1", "F2", "F3", "F4"]
    }

    Item {
        anchors { fill: parent; bottomMargin: responses.height }

        Stimulus {
            id: face
            objectName: "Stim"
            anchors.centerIn: parent
            size: Math.floor(Math.min(parent.height * 0.64, scene.unit * 0.66, 380))
            preload: Assets.List("Sprites")
        }
        CueMark { size: face.size * 0.1 }
        Item {
            objectName: "Probe"
            anchors.fill: face

            Slot { objectName: "ProbeSlotUp"; anchors.verticalCenterOffset: -face.size * 0.61 }
            Slot { objectName: "ProbeSlotDown"; anchors.verticalCenterOffset: face.size * 0.61 }
        }
        RewardFace { size: scene.unit * 0.24 }
    }
    ResponsePair { id: responses; onLeftPressed: game.DidTapLeftButton(); onRightPressed: game.DidTapRightButton() }
}
