import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// A button of a TabButtonGroup. Its `key` is also its name and its value.
AppButton {
    id: button

    property bool chosen
    property bool invertsText
    property bool invalid

    objectName: key
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: Theme.touch
    horizontalPadding: Theme.spaceXs
    fill: !chosen ? Theme.surface : invertsText ? Theme.primary : Theme.primarySoft
    ink: !chosen ? Theme.ink : invertsText ? Theme.inkInverse : Theme.primaryDark
    font.weight: chosen ? Font.DemiBold : Font.Normal
    Accessible.role: Accessible.RadioButton
    Accessible.checked: chosen
    background: ButtonFace {
        button: button
        fill: button.fill
        border.width: button.chosen || button.invalid ? 2 : 1
        border.color: button.invalid ? Theme.danger : button.chosen ? Theme.primary : Theme.lineStrong
    }

    LocalizationKey { key: button.key }
}
