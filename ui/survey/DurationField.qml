import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// A length of time, to five minutes.
SurveyField {
    id: field

    property int maximumHours: 12
    property bool allowsZero
    readonly property Validator validator: allowsZero ? complete : positive
    property alias answer: answer
    signal selected // the participant has turned to it

    onSelected: positive.OnSelect()

    DurationDataPoint { id: answer; hours: hours; minutes: minutes }
    DurationInputValidator { id: positive; duration: answer; outline: field.outline }
    InputStackValidator { id: complete; validators: [hours.check, minutes.check] }

    RowLayout {
        spacing: Theme.spaceS

        NumberPicker {
            id: hours
            objectName: "Hours"
            labelKey: "PickHours"
            range { localizedCaption: "PickHours"; end: field.maximumHours }
            onSelected: field.selected()
        }
        CaptionText { key: "UnitHours"; Layout.fillWidth: false; Layout.rightMargin: Theme.spaceXs }
        NumberPicker {
            id: minutes
            objectName: "Minutes"
            labelKey: "PickMinutes"
            Layout.preferredWidth: 104
            range { localizedCaption: "PickMinutes"; end: 55; step: 5; padding: 2 }
            onSelected: field.selected()
        }
        CaptionText { key: "UnitMinutes"; Layout.fillWidth: false }
    }
}
