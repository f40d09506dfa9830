import QtQuick
import Tolvane.Researcher
import Tolvane.Ui

// Where the columns of the training table lie. Below `wide` a session's parts stand one under another.
QtObject {
    required property real width

    readonly property bool wide: width >= 1000
    readonly property real trainings: wide ? 150 : 0
    readonly property real buttons: width - 2 * Theme.touch
    readonly property real order: wide ? buttons - 100 : 184
    readonly property real timeLock: wide ? order - 184 : 0
    readonly property real trainingsWidth: wide ? timeLock - trainings - Theme.spaceL : width
    readonly property real lineWidth: trainingsWidth < 420 ? trainingsWidth : 232
    readonly property real pickerWidth: wide ? 128 : lineWidth

    // Of a row whose controls do not exist yet.
    function estimateHeight(lineCount: int): real {
        const step = lineWidth + Theme.spaceS
        const perRow = Math.max(1, Math.floor((trainingsWidth + Theme.spaceS) / step))
        const filled = Math.max(1, Math.ceil(lineCount / perRow))
        const pickerWraps = (lineCount - (filled - 1) * perRow) * step + pickerWidth > trainingsWidth
        return (filled + pickerWraps) * (Theme.touch + Theme.spaceS) + (wide ? 16 : 140)
    }
}
