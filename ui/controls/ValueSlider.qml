import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tolvane.Platform
import Tolvane.Ui

T.Slider {
    id: slider

    property string labelKey

    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: Theme.touch
    snapMode: T.Slider.SnapAlways
    Accessible.name: labelKey ? Tr.text(labelKey, []) : ""

    background: Item {
        opacity: slider.enabled ? 1 : Theme.disabledOpacity

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 8
            radius: 4
            color: Theme.line

            Rectangle { width: knob.x + knob.width / 2; height: 8; radius: 4; color: Theme.primary }
        }
    }
    handle: Rectangle {
        id: knob
        x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
        y: (slider.height - height) / 2
        implicitWidth: 28
        implicitHeight: 28
        radius: 14
        color: slider.pressed ? Theme.primarySoft : Theme.surface
        border { width: 3; color: slider.enabled ? Theme.primary : Theme.lineStrong }

        FocusRing { visible: slider.visualFocus }
    }
}
