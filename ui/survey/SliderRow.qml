import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// An amount from 0 to `steps` times `multiplier`, with its name and its read-out.
Item {
    id: row

    property alias key: name.key
    property int steps: 10
    property int multiplier: 1
    property alias slider: slider
    property alias answer: answer

    Layout.fillWidth: true
    implicitHeight: slider.y + slider.height

    SurveySliderWithText { slider: slider; text: readOut; multiplier: row.multiplier }
    SliderDataPoint { id: answer; slider: slider; multiplier: row.multiplier }

    BodyText { id: name; width: row.width - Theme.touch; lineHeight: 1 }
    HeadingText { id: readOut; objectName: "Amount"; anchors { right: row.right; baseline: name.baseline } color: Theme.primary }
    ValueSlider { id: slider; objectName: "Slider"; y: name.height; width: row.width; labelKey: row.key; to: row.steps; stepSize: 1 }
}
