import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Ui

// One to five stars.
SurveyField {
    id: field

    property alias validator: rating
    property alias answer: answer

    SurveyStarRatingsInput { id: rating; outline: field.outline }
    StarRatingDataPoint { id: answer }

    Row {
        spacing: Theme.spaceS

        Repeater {
            model: 5

            IconButton {
                required property int index

                objectName: index + 1
                width: Theme.controlHeight
                height: width
                iconSize: 38
                Accessible.name: Tr.text("StarsOutOfFive", [objectName])

                SurveyStarInput { outlineColor: Theme.lineStrong; fillColor: Theme.amber }
            }
        }
    }
}
