import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// An amount from 0 to `steps` times `multiplier`, with its name and its read-out.
ColumnLayout {
    id: row

    property string key
    property int steps: 10
    property int multiplier: 1
    property alias slider: slider
    property alias answer: answer

    spacing: 0

    SurveySliderWithText { slider: slider; text: readOut; multiplier: row.multiplier }
    SliderDataPoint { id: answer; slider: slider; multiplier: row.multiplier }

    RowLayout {
        BodyText { key: row.key }
        HeadingText { id: readOut; objectName: "Amount"; Layout.fillWidth: false; color: Theme.primary }
    }
    ValueSlider { id: slider; objectName: "Slider"; labelKey: row.key; to: row.steps; stepSize: 1 }
}
