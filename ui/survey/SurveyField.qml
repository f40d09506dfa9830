import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// A question above its input. Name it after its answer. The fields made from it offer `answer`, a DataPoint,
// and, where an answer can be missing, `validator`.
Item {
    default property alias content: input.data
    property alias key: wording.key
    property alias hintKey: wording.hintKey
    property alias outline: outline

    Layout.fillWidth: true
    implicitHeight: input.y + input.height

    QuestionText { id: wording; width: parent.width }
    ColumnLayout { id: input; y: wording.height + Theme.spaceM; width: parent.width; spacing: Theme.spaceXs }
    AnswerOutline { id: outline; z: -1; key: "AnswerNeeded"; gap: Theme.spaceM }
}
