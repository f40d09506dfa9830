import QtQuick
import Tolvane.Platform
import Tolvane.Tasks
import Tolvane.Ui

// Throws confetti from its centre. Its children, such as a badge, are what is punched.
Item {
    id: view

    readonly property var colors: [Theme.coral, Theme.amber, Theme.mint, Theme.primary, Theme.plum]
    property int thrownCount: 0

    Confetti {
        onRewound: particles.rewind()
        onThrown: particles.play()
    }

    ParticleBurst {
        id: particles

        anchors.centerIn: parent
        count: 70
        lifeSpan: 1800
        speed: 300
        spread: 55
        gravity: 420

        delegate: Rectangle {
            width: 10
            height: 6
            radius: 2
            antialiasing: true

            Component.onCompleted: {
                const index = view.thrownCount++
                color = view.colors[index % view.colors.length]
                rotation = index * 47
            }
        }
    }
}
