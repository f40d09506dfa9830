import QtQuick
import Tolvane.Tasks

TaskFrame {
    id: scene

    property alias variation: game.variation
    readonly property real fishSize: Math.floor(unit * 0.18)

    task: "MiddleFish"
    illustration: [
        Example {
            key: "MiddleFishExampleLeft"
            Repeater { model: ["Right", "Right", "Left", "Right", "Right"]; ExampleFish {} }
        },
        Example {
            key: "MiddleFishExampleRight"
            Repeater { model: ["Right", "Right", "Right", "Right", "Right"]; ExampleFish {} }
        }
    ]

    component ExampleFish: Stimulus {
        required property string modelData
        required property int index

        size: 48
        sprite: "MiddleFish/Fish" + modelData
        opacity: index === 2 ? 1 : 0.5
    }

    component School: Row {
        anchors.centerIn: parent

        Repeater {
            model: 5

            Stimulus {
                objectName: "Fish"
                size: scene.fishSize
                preload: ["Left", "Right", "LeftPadded", "RightPadded"].map(way => "MiddleFish/Fish" + way)
            }
        }
    }

    MiddleFish { id: game }

    Item {
        anchors { fill: parent; bottomMargin: responses.height }

        CueMark { size: scene.unit * 0.09 }
        School { objectName: "FishesUp"; anchors.verticalCenterOffset: -scene.fishSize }
        School { objectName: "FishesDown"; anchors.verticalCenterOffset: scene.fishSize }
        RewardFace { size: scene.unit * 0.24 }
    }
    ResponsePair { id: responses; onLeftPressed: game.DidTapLeftButton(); onRightPressed: game.DidTapRightButton() }
}
