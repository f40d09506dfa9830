import QtQuick
import Tolvane.Tasks
import Tolvane.Ui

// A medal with a level's number. It swells gently while its `LevelUp` is animating.
Rectangle {
    id: badge

    property alias level: levelUp.level
    property alias isAnimating: levelUp.isAnimating

    implicitWidth: 88
    implicitHeight: 88
    radius: width / 2
    color: Theme.primary
    border { width: 5; color: Theme.amber }

    LevelUp { id: levelUp }

    BodyText {
        anchors.centerIn: parent
        plain: levelUp.levelText
        color: Theme.inkInverse
        lineHeight: 1
        font { pixelSize: badge.height * 0.4; weight: Font.Bold }
    }

    SequentialAnimation on scale {
        running: levelUp.isAnimating && badge.visible
        loops: Animation.Infinite
        alwaysRunToEnd: true

        NumberAnimation { to: 1.12; duration: 600; easing.type: Easing.InOutSine }
        NumberAnimation { to: 1; duration: 600; easing.type: Easing.InOutSine }
    }
}
