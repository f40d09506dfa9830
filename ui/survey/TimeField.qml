import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// A time of day, to five minutes.
SurveyField {
    property alias input: input
    property alias validator: validator
    property alias answer: answer

    SurveyTimeInput { id: input; hours: hours; minutes: minutes; ampm: ampm }
    TimeDataPoint { id: answer; hours: hours; minutes: minutes; ampm: ampm }
    InputStackValidator { id: validator; validators: [hours.check, minutes.check, ampm] }

    RowLayout {
        spacing: 6

        NumberPicker { id: hours; objectName: "Hours"; labelKey: "PickHours"; range { localizedCaption: "PickHour"; start: 1; end: 12 } }
        NumberPicker { id: minutes; objectName: "Minutes"; labelKey: "PickMinutes"; range { localizedCaption: "PickMinute"; end: 55; step: 5; padding: 2 } }
        Item {
            Layout.fillWidth: true
            implicitWidth: 100
            implicitHeight: Theme.controlHeight

            TabButtonGroup { id: ampm; outline: outline }
            RowLayout {
                anchors.fill: parent
                spacing: Theme.spaceXs

                ChoiceButton { key: "am"; invalid: outline.visible; font.pixelSize: Theme.textLabel }
                ChoiceButton { key: "pm"; invalid: outline.visible; font.pixelSize: Theme.textLabel }
            }
            AnswerOutline { id: outline; border.width: 0 } // each button shows it on its own edge
        }
    }
}
