import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tolvane.Platform
import Tolvane.Ui

// One choice from a `model` of strings. `labelKey` names it for screen readers.
T.ComboBox {
    id: dropdown

    property string labelKey
    property var captionOf: option => option // what is shown for an option, which C++ knows by its own text

    displayText: captionOf(currentText)
    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: Theme.controlHeight
    leftPadding: 14
    rightPadding: Theme.touch
    Accessible.name: labelKey ? Tr.text(labelKey, []) : displayText

    component Option: Text {
        textFormat: Text.PlainText
        color: enabled ? Theme.ink : Theme.inkMuted
        font.pixelSize: Theme.textBody
        verticalAlignment: Text.AlignVCenter
    }

    background: FieldFace { focused: dropdown.visualFocus || dropdown.down }
    contentItem: Option { text: dropdown.displayText; elide: Text.ElideRight }
    indicator: Icon {
        x: dropdown.width - width - Theme.spaceM
        y: (dropdown.height - height) / 2
        name: dropdown.down ? "chevron-up" : "chevron-down"
        color: Theme.inkMuted
    }
    delegate: T.ItemDelegate {
        id: option

        required property int index
        required property string modelData

        width: ListView.view.width
        implicitHeight: Math.max(Theme.touch, implicitContentHeight + Theme.spaceL)
        horizontalPadding: 10
        hoverEnabled: true
        text: dropdown.captionOf(modelData)
        contentItem: Option {
            text: option.text
            wrapMode: Text.Wrap
            font.weight: option.index === dropdown.currentIndex ? Font.DemiBold : Font.Normal
        }
        background: Rectangle {
            radius: Theme.radiusS
            color: option.index === dropdown.highlightedIndex ? Theme.primarySoft : "transparent"
        }
    }
    popup: T.Popup {
        y: dropdown.height + Theme.spaceXs
        width: Math.max(dropdown.width, 160)
        height: Math.min(contentItem.implicitHeight + 2 * padding, 7.5 * Theme.touch)
        margins: Theme.spaceS
        padding: Theme.spaceXs
        background: Surface { radius: Theme.radiusM; border.color: Theme.lineStrong }
        contentItem: ListView {
            implicitHeight: contentHeight
            clip: true
            model: dropdown.popup.visible ? dropdown.delegateModel : null
            currentIndex: dropdown.highlightedIndex
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: ScrollThumb {}
        }
    }
}
