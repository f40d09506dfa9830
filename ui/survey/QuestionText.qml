import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// The wording of a question, with an optional hint.
Item {
    property alias key: question.key
    property alias hintKey: hint.key

    Layout.fillWidth: true
    implicitHeight: hint.y + hint.height

    BodyText { id: question; width: parent.width; height: key ? implicitHeight : 0; font.weight: Font.DemiBold; lineHeight: 1.05 }
    CaptionText { id: hint; y: question.height; width: parent.width; height: key ? implicitHeight : 0; topPadding: 2 }
}
