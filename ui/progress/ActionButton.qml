import QtQuick
import Tolvane.Ui

// A button that starts an operation and shows how it is going.
AppButton {
    id: button

    property alias actionButton: actionButton
    readonly property bool filled: kind === AppButton.Primary || kind === AppButton.Danger

    horizontalPadding: 38

    QVActionButton { id: actionButton }

    StateIndicator {
        objectName: "Spinner"
        anchors { right: parent.right; rightMargin: Theme.spaceM; verticalCenter: parent.verticalCenter }
        size: 20
        ink: button.ink
        failureInk: button.filled ? ink : Theme.danger
        successInk: button.filled ? ink : Theme.success
    }
}
