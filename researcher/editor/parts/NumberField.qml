import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Researcher
import Tolvane.Ui

// A short field for a number, with its unit inside.
InputField {
    id: field

    property alias unitKey: unit.key
    property string nameKey // for screen readers, when there is no label

    Layout.fillWidth: false
    implicitWidth: 88
    dense: true
    keyboard: Qt.ImhDigitsOnly
    box.implicitHeight: Theme.touch
    box.leftPadding: Theme.spaceM
    box.rightPadding: unit.width + Theme.spaceM
    Component.onCompleted: if (nameKey) box.Accessible.name = Qt.binding(() => Tr.text(field.nameKey))

    CaptionText {
        id: unit
        x: field.width - width - 10
        y: field.box.y + (field.box.height - height) / 2
    }
}
