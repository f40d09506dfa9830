import QtQuick
import QtQuick.Layouts
import Tolvane.Researcher
import Tolvane.Ui

GroupBox {
    id: row

    readonly property bool wide: width > 560

    objectName: "Reminder"

    NotificationItemUI {}
    GridLayout {
        columnSpacing: Theme.spaceXl
        rowSpacing: Theme.spaceS

        NumberField {
            objectName: "Sessions"
            Layout.alignment: Qt.AlignTop
            Layout.row: 0
            Layout.column: 0
            implicitWidth: 160
            labelKey: "Reminders.Sessions"

            NotificationSessionsUI {}
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.row: row.wide ? 0 : 1
            Layout.column: row.wide ? 1 : 0
            Layout.columnSpan: row.wide ? 1 : 3
            spacing: 6

            LabelText { key: "Reminders.Times" }
            ChipFlow {
                objectName: "Times"

                NotificationTimesUI {}
                AddChipButton { objectName: "Add"; key: "Reminders.AddTime" }
            }
        }
        DeleteButton { Layout.row: 0; Layout.column: 2; Layout.alignment: Qt.AlignRight | Qt.AlignVCenter }
    }
}
