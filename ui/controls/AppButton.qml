import QtQuick
import Tolvane.Platform
import Tolvane.Ui

// A button with a caption ("Text") and an optional icon.
Pressable {
    id: button

    enum Kind { Primary, Secondary, Quiet, Danger }

    property int kind: AppButton.Primary
    property alias key: caption.key
    property alias args: caption.args
    property alias plain: caption.plain
    property string iconName
    property color fill: [Theme.primary, Theme.primarySoft, "transparent", Theme.danger][kind]
    property color ink: [Theme.inkInverse, Theme.primaryDark, Theme.primary, Theme.inkInverse][kind]

    implicitHeight: Math.max(Theme.controlHeight, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: kind === AppButton.Quiet ? Theme.spaceM : Theme.spaceXl
    verticalPadding: Theme.spaceS
    font { family: Theme.family; pixelSize: Theme.textBody; weight: Font.DemiBold }
    Accessible.name: caption.text

    background: ButtonFace { button: button; fill: button.fill }
    contentItem: Item {
        readonly property real indent: button.iconName ? symbol.size + Theme.spaceS : 0

        implicitWidth: indent + Math.ceil(caption.implicitWidth)
        implicitHeight: caption.implicitHeight
        opacity: button.enabled ? 1 : 0.7

        Icon {
            id: symbol
            x: Math.round((parent.width - parent.indent - caption.contentWidth) / 2)
            anchors.verticalCenter: parent.verticalCenter
            name: button.iconName
            color: button.ink
            size: 20
        }
        LocalizedText {
            id: caption
            objectName: "Text"
            x: parent.indent
            width: parent.width - parent.indent
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: button.ink
            font: button.font
        }
    }
}
