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
    readonly property real lineWidth: trainingsWidth < 420 ? trainingsWidth : 240
}
