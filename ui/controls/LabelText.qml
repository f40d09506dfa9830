import QtQuick
import Tolvane.Ui

// The name of a field or a column.
BodyText {
    font { pixelSize: Theme.textLabel; weight: Font.Medium }
    lineHeight: 1
}
