import QtQuick
import Tolvane.Ui

// Paper bits that fly out from this point and fall as `progress` goes from 0 to 1.
Item {
    id: burst

    property real progress
    property real reach: 120
    readonly property var colors: [Theme.coral, Theme.amber, Theme.primary, Theme.sky, Theme.plum]

    Repeater {
        model: burst.progress > 0 && burst.progress < 1 ? 36 : 0

        Rectangle {
            required property int index
            readonly property real angle: index * 2.4 // the golden angle spreads any number evenly
            readonly property real distance: burst.reach * (0.45 + index * 7 % 12 / 20) * (1 - (1 - burst.progress) ** 3)

            x: Math.cos(angle) * distance
            y: Math.sin(angle) * distance + burst.reach * 0.4 * burst.progress ** 2
            width: 9
            height: 5
            radius: 1
            antialiasing: true
            rotation: index * 40 + burst.progress * 540
            opacity: Math.min(1, 3 * (1 - burst.progress))
            color: burst.colors[index % burst.colors.length]
        }
    }
}
