import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// A scale from 1 to 5, warm to cool; `flipColors` suits a question where more is worse.
SurveyField {
    id: field

    property string lowKey: "ScaleNotAtAll"
    property string highKey: "ScaleExtremely"
    property alias flipColors: scale.flipColors
    property alias validator: scale
    property alias answer: answer

    SurveyColorRatingsInput { id: scale; outline: field.outline; leftCaption: field.lowKey; rightCaption: field.highKey }
    ColorRatingsDataPoint { id: answer }

    RowLayout {
        objectName: "Options"
        spacing: Theme.spaceS

        Repeater {
            model: Theme.scaleColors

            Pressable {
                id: option

                required property int index
                required property color modelData
                property color color: modelData
                property real colorOpacity
                property bool chosen

                objectName: index + 1
                Layout.fillWidth: true
                implicitHeight: Theme.controlHeight
                Accessible.role: Accessible.RadioButton
                Accessible.name: objectName
                Accessible.checked: chosen
                background: ButtonFace {
                    button: option
                    fill: Qt.alpha(option.color, option.colorOpacity)
                    border { width: option.chosen ? 3 : 0; color: Theme.ink }
                }

                Text {
                    anchors.centerIn: parent
                    text: option.objectName
                    color: Theme.ink
                    font { pixelSize: Theme.textLead; weight: option.chosen ? Font.Bold : Font.Medium }
                }
            }
        }
    }
    RowLayout {
        CaptionText { objectName: "leftCaption" }
        CaptionText { objectName: "rightCaption"; horizontalAlignment: Text.AlignRight }
    }
}
