import QtQuick
import Tolvane.Platform
import Tolvane.Ui
import Tolvane.Tasks

TaskFrame {
    id: scene

    property alias variation: game.variation

    task: "LostStar"
    instructionKey: "LostStarInstructions"
    illustration: [
        Example { key: "LostStarExampleYes"; Sky { places: [1, 7, 14] } Then {} Sky { places: [7]; star: "ProbeStar" } },
        Example { key: "LostStarExampleNo"; Sky { places: [1, 7, 14] } Then {} Sky { places: [8]; star: "ProbeStar" } }
    ]

    component Then: Icon { y: 27; name: "arrow-right"; color: Theme.inkMuted }

    component Sky: Rectangle {
        id: sky

        property var places
        property string star: "Star"

        width: 76
        height: 76
        radius: Theme.radiusS
        border.color: Theme.line

        Repeater {
            model: sky.places

            Stimulus {
                required property int modelData

                x: 2 + 18 * (modelData % 4)
                y: 2 + 18 * Math.floor(modelData / 4)
                size: 18
                sprite: "LostStar/" + sky.star
            }
        }
    }

    LostStar { id: game }

    Item {
        id: field

        readonly property real pitch: Math.floor(Math.min(width, height, 640) / 4.3)

        anchors { fill: parent; bottomMargin: responses.height + hint.height }

        // Four by four places around the cue.
        Item {
            objectName: "Stars"
            anchors.centerIn: parent

            Repeater {
                model: 16

                Stimulus {
                    required property int index

                    objectName: "Star"
                    x: (index % 4 - 1.5) * field.pitch - size / 2
                    y: (Math.floor(index / 4) - 1.5) * field.pitch - size / 2
                    size: Math.floor(field.pitch * 0.62)
                    preload: index === 0 ? Assets.List("LostStar") : []
                }
            }
        }
        CueMark { size: field.pitch * 0.3 }
        RewardFace { size: scene.unit * 0.24 }
    }
    HeadingText {
        id: hint
        objectName: "ResponseHint"
        anchors { bottom: responses.top; left: parent.left; right: parent.right }
        key: "LostStarHint"
        horizontalAlignment: Text.AlignHCenter
    }
    ResponsePair {
        id: responses
        captioned: true
        leftIcon: "check"
        leftKey: "Yes"
        rightIcon: "close"
        rightKey: "No"
        onLeftPressed: game.DidTapLeftButton()
        onRightPressed: game.DidTapRightButton()
    }
}
