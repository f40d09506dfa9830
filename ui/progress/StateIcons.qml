import QtQuick
import Tolvane.Ui

// The five elements between which a MicroOpProgressSpinner fades.
Item {
    id: icons

    property string iconName
    property string selectedIconName: iconName
    property color ink: Theme.primary
    property color failureInk: Theme.danger
    property color successInk: Theme.success
    property int size: Theme.iconSize

    implicitWidth: size
    implicitHeight: size

    Icon { objectName: "Normal"; name: icons.iconName; color: icons.ink; size: icons.size }
    Icon {
        objectName: "Selected"
        opacity: 0
        name: icons.selectedIconName
        color: Theme.inkInverse
        size: icons.size

        Rectangle { z: -1; anchors { fill: parent; margins: -7 } radius: width / 2; color: Theme.primary }
    }
    BusyIcon { objectName: "Spinner"; opacity: 0; color: icons.ink; size: icons.size }
    Icon { objectName: "FailureResult"; opacity: 0; name: "alert"; color: icons.failureInk; size: icons.size }
    Icon { objectName: "SuccessResult"; opacity: 0; name: "check-circle"; color: icons.successInk; size: icons.size }
}
