import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Tolvane.Tasks
import Tolvane.Ui

// The level inside a ring that fills with the focus. It is as large as it is wide.
Item {
    id: gauge

    readonly property alias performance: performance

    implicitWidth: 200
    implicitHeight: width + focusText.implicitHeight

    component Arc: ShapePath {
        id: arc

        property real share: 1
        property real side

        fillColor: "transparent"
        strokeWidth: side * 0.08
        capStyle: ShapePath.RoundCap

        PathAngleArc {
            centerX: arc.side / 2
            centerY: arc.side / 2
            radiusX: (arc.side - arc.strokeWidth) / 2 - 1
            radiusY: radiusX
            startAngle: 135
            sweepAngle: 270 * arc.share
        }
    }

    BreathePerformance { id: performance }

    Shape {
        id: ring

        width: gauge.width
        height: width
        antialiasing: true
        layer { enabled: GraphicsInfo.api !== GraphicsInfo.Software; samples: 4 }

        Arc { side: ring.width; strokeColor: Theme.line }
        Arc {
            side: ring.width
            share: performance.meterFill
            strokeColor: share > 0 ? Theme.primary : "transparent"
        }
    }

    ColumnLayout {
        anchors.centerIn: ring
        spacing: 0

        CaptionText { key: "GaugeLevel"; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.textBody }
        BodyText {
            plain: performance.levelAsInteger
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1
            font { pixelSize: Math.max(1, ring.width * 0.32); weight: Font.Bold }
        }
    }

    HeadingText {
        id: focusText

        anchors { top: ring.bottom; topMargin: -ring.width * 0.06; horizontalCenter: parent.horizontalCenter }
        font.pixelSize: gauge.width < 150 ? Theme.textBody : Theme.textHeading
        key: "Focus"
        args: [String(performance.focusAsInteger)]
    }
}
