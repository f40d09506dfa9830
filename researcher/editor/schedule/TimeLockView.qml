import QtQuick
import Tolvane.Researcher
import Tolvane.Ui

Row {
    property alias errorPanel: editor.errorPanel

    objectName: "TimeLock"
    spacing: Theme.spaceS

    TimeLockUI { id: editor }
    NumberField { objectName: "Hours"; implicitWidth: 72; unitKey: "Schedule.H"; nameKey: "Schedule.LockHours" }
    NumberField { objectName: "Minutes"; implicitWidth: 80; unitKey: "Schedule.Min"; nameKey: "Schedule.LockMinutes" }
}
