import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// One of several `choices`, each a ChoiceButton.
SurveyField {
    id: field

    property alias choices: grid.data
    property alias columns: grid.columns
    property alias validator: group
    property alias answer: answer

    TabButtonGroup { id: group; outline: field.outline; invertTextColor: true }
    TabButtonGroupDataPoint { id: answer }

    GridLayout { id: grid; columnSpacing: Theme.spaceS; rowSpacing: Theme.spaceS }
}
