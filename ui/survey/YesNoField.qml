import QtQuick
import Tolvane.Ui

ChoiceField {
    property alias yes: yes
    property alias no: no

    choices: [ChoiceButton { id: yes; key: "Yes" }, ChoiceButton { id: no; key: "No" }]
}
