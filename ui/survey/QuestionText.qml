import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// The wording of a question, with an optional hint.
ColumnLayout {
    id: wording

    property string key
    property string hintKey

    visible: key !== "" || hintKey !== ""
    spacing: 2

    BodyText { key: wording.key; visible: key !== ""; font.weight: Font.DemiBold; lineHeight: 1.05 }
    CaptionText { key: wording.hintKey; visible: key !== "" }
}
