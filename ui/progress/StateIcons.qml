import QtQuick
import Tolvane.Ui

// The five elements between which a MicroOpProgressSpinner fades. Only "Normal" is built with it: the spinner
// builds each of the others when first shown, since most buttons never leave "Normal".
Item {
    id: icons

    property string iconName
    property string selectedIconName: iconName
    property color ink: Theme.primary
    property color failureInk: Theme.danger
    property color successInk: Theme.success
    property int size: Theme.iconSize
    readonly property Component selected: Icon {
        objectName: "Selected"
        opacity: 0
        name: icons.selectedIconName
        color: Theme.inkInverse
        size: icons.size

        Rectangle { z: -1; anchors { fill: parent; margins: -7 } radius: width / 2; color: Theme.primary }
    }
    readonly property Component waiting: BusyIcon { objectName: "Spinner"; opacity: 0; color: icons.ink; size: icons.size }
    readonly property Component failed: Icon { objectName: "FailureResult"; opacity: 0; name: "alert"; color: icons.failureInk; size: icons.size }
    readonly property Component succeeded: Icon { objectName: "SuccessResult"; opacity: 0; name: "check-circle"; color: icons.successInk; size: icons.size }

    implicitWidth: size
    implicitHeight: size

    Icon { objectName: "Normal"; name: icons.iconName; color: icons.ink; size: icons.size }
}
