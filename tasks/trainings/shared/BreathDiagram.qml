import QtQuick
import QtQuick.Shapes
import Tolvane.Tasks
import Tolvane.Ui

// Breaths as a wave, in on the way up and out on the way down, with a tap mark at the end of each.
Item {
    id: diagram

    readonly property int breaths: 2
    readonly property real inset: 20
    readonly property real pitch: (width - 2 * inset) / breaths
    readonly property real crest: 24
    readonly property real trough: 68

    width: Math.min(420, Window.width - 104)
    height: 104

    Shape {
        anchors.fill: parent
        antialiasing: true
        layer { enabled: GraphicsInfo.api !== GraphicsInfo.Software; samples: 4 }

        ShapePath {
            strokeColor: Theme.primary
            strokeWidth: 3
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            fillColor: Theme.primarySoft

            PathPolyline {
                path: [...Array(32 * diagram.breaths + 1).keys()].map(step => Qt.point(
                    diagram.inset + diagram.pitch * step / 32,
                    diagram.trough - (diagram.trough - diagram.crest) * Math.sin(Math.PI * step / 32) ** 2))
            }
        }
    }
    Repeater {
        model: diagram.breaths

        CaptionText {
            required property int index

            x: diagram.inset + diagram.pitch * index
            width: diagram.pitch
            horizontalAlignment: Text.AlignHCenter
            key: "DiagramInOut"
        }
    }
    Repeater {
        model: diagram.breaths

        TapMark {
            required property int index

            x: diagram.inset + diagram.pitch * (index + 1)
            y: diagram.trough
        }
    }
}
