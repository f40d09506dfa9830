import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Tolvane.Ui

// A ring of shares around `label`, with a legend that gives each one's own percentage.
ColumnLayout {
    id: chart

    // Each {name, value, percent}; the values add up to 100. One with `isRest` is grey and has no legend.
    property var series: []
    property alias label: label
    readonly property var accents: [Theme.primary, Theme.amber, Theme.coral, Theme.sky, Theme.plum, Theme.mint, Theme.warning]

    // Later rounds through the accents are lighter, then darker, so that neighbours always differ.
    function colorOf(index: int): color {
        if (series[index]?.isRest)
            return Qt.rgba(0.5, 0.5, 0.5, 1)
        const shades = ["transparent", "#73FFFFFF", "#59000000"]
        return Qt.tint(accents[index % accents.length], shades[Math.floor(index / accents.length) % shades.length])
    }
    function sumBefore(index: int): real {
        return series.slice(0, index).reduce((sum, share) => sum + share.value, 0)
    }

    spacing: Theme.spaceXl

    Item {
        id: ring
        objectName: "Content"

        readonly property real thickness: 30

        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 208
        implicitHeight: 208

        // Shapes have hard edges: draw them at twice the size, and scale down.
        Item {
            anchors.fill: parent
            layer { enabled: chart.visible; smooth: true; textureSize: Qt.size(2 * ring.width * Screen.devicePixelRatio, 2 * ring.height * Screen.devicePixelRatio) }

            Repeater {
                model: chart.series

                Shape {
                    id: slice

                    required property int index
                    required property var modelData
                    readonly property real degrees: modelData.value * 3.6
                    readonly property real gap: degrees > 359 ? 0 : Math.min(1.5, degrees / 3)

                    anchors.fill: parent
                    visible: degrees > 0

                    ShapePath {
                        fillColor: "transparent"
                        strokeColor: chart.colorOf(slice.index)
                        strokeWidth: slice.modelData.isRest ? 4 : ring.thickness
                        capStyle: ShapePath.FlatCap

                        PathAngleArc {
                            centerX: ring.width / 2
                            centerY: ring.height / 2
                            radiusX: (ring.width - ring.thickness) / 2 - 1
                            radiusY: radiusX
                            startAngle: chart.sumBefore(slice.index) * 3.6 - 90 + slice.gap / 2
                            sweepAngle: slice.degrees - slice.gap
                        }
                    }
                }
            }
        }
        BodyText {
            id: label
            objectName: "GridRect"
            anchors.centerIn: parent
            width: ring.width - 2 * ring.thickness - Theme.spaceL
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Grid {
        id: legend
        objectName: "Legends"
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        columns: width > 420 ? 2 : 1
        flow: Grid.TopToBottom
        columnSpacing: Theme.spaceXxl
        rowSpacing: Theme.spaceS

        Repeater {
            model: chart.series.filter(share => !share.isRest)

            RowLayout {
                id: entry

                required property int index
                required property var modelData

                width: (legend.width - (legend.columns - 1) * legend.columnSpacing) / legend.columns
                spacing: Theme.spaceS

                Rectangle { implicitWidth: 14; implicitHeight: 14; radius: 7; color: chart.colorOf(entry.index) }
                LabelText { plain: entry.modelData.name; wrapMode: Text.NoWrap; elide: Text.ElideRight; lineHeight: 1 }
                LabelText { plain: Math.floor(entry.modelData.percent + 1e-6) + "%"; color: Theme.inkMuted; lineHeight: 1; Layout.fillWidth: false }
            }
        }
    }
}
