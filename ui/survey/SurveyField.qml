import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// A question above its input. Name it after its answer. The fields made from it offer `answer`, a DataPoint,
// and, where an answer can be missing, `validator`.
ColumnLayout {
    default property alias content: input.data
    property alias key: wording.key
    property alias hintKey: wording.hintKey
    property alias outline: outline

    spacing: Theme.spaceM

    QuestionText { id: wording }
    Item {
        Layout.fillWidth: true
        implicitHeight: input.implicitHeight

        ColumnLayout { id: input; width: parent.width; spacing: Theme.spaceXs }
        AnswerOutline { id: outline; key: "AnswerNeeded"; gap: 7 }
    }
}
