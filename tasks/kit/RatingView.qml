import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Tasks
import Tolvane.Ui

// Ten stars in a centred row, as large as the width allows.
Item {
    id: view

    property alias rating: score.rating
    readonly property int starSize: Math.min(44, width / score.stars.length)

    Layout.fillWidth: true
    implicitWidth: 320
    implicitHeight: 44
    Accessible.role: Accessible.Indicator
    Accessible.name: Tr.text("StarRating", [String(Array.from(score.stars).reduce((sum, halves) => sum + halves) / 2)])

    Rating {
        id: score
        onStarTurnedOn: (star, animate) => row.itemAt(star).shine(animate)
    }

    Row {
        anchors.centerIn: parent

        Repeater {
            id: row

            model: 10

            Icon {
                id: star

                required property int index

                function shine(animate) {
                    sparks.rewind()
                    if (animate) {
                        sparks.play()
                        pop.restart()
                    }
                }

                name: "star-filled"
                color: Theme.line
                size: view.starSize

                Item {
                    width: star.width * score.stars[star.index] / 2
                    height: star.height
                    clip: true

                    Icon { name: star.name; color: Theme.amber; size: star.size }
                }
                ParticleBurst {
                    id: sparks

                    anchors.centerIn: parent
                    count: 7
                    lifeSpan: 450
                    speed: 2 * view.starSize
                    delegate: Rectangle { width: 5; height: 5; radius: 2.5; color: Theme.amber }
                }
                NumberAnimation { id: pop; target: star; property: "scale"; from: 1.4; to: 1; easing.type: Easing.OutQuad }
            }
        }
    }
}
