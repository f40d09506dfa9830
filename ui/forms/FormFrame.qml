import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Ui

// A form's scene: the chrome around one centred card, whose column takes the children.
ChromeFrame {
    id: frame

    default property alias content: fields.data
    property alias footer: footer.data // under the card
    property alias titleKey: title.key
    property alias textKey: text.key

    body: ScrollPage {
        id: page
        anchors.fill: parent
        maximumWidth: Theme.formWidth
        centered: !frame.compact

        InputFieldForScreenKeyboardPanelAdjuster { panel: page }

        Card {
            spacing: 0
            Keys.onPressed: event => DefaultButton.pressOnEnter(event, fields)

            TitleText { id: title; visible: key !== "" }
            BodyText { id: text; visible: key !== ""; color: Theme.inkMuted; Layout.topMargin: Theme.spaceS }
            ErrorBanner {
                id: banner
                objectName: "ResponseError"
                Node.tag: "ResponseError"
                Layout.topMargin: Math.round(Theme.spaceL * opacity)
                onOpacityChanged: if (opacity === 1) page.reveal(banner)
            }
            ColumnLayout { id: fields; spacing: Theme.spaceM; Layout.topMargin: Theme.spaceXl }
        }
        ColumnLayout { id: footer; spacing: Theme.spaceXs; Layout.alignment: Qt.AlignHCenter }
    }
}
