import QtQuick
import Tolvane.Ui

// The app's mark, with its name beside it unless `named` is off.
Row {
    id: logo

    property int size: 32
    property bool named: true

    spacing: size * 0.3

    Image {
        width: logo.size
        height: logo.size
        source: "qrc:/assets/logo.svg"
        sourceSize: Qt.size(logo.size, logo.size)
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        visible: logo.named
        text: "Tolvane"
        color: Theme.ink
        font { pixelSize: logo.size * 0.62; weight: Font.DemiBold; letterSpacing: -0.3 }
    }
}
