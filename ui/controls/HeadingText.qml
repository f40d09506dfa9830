import QtQuick
import Tolvane.Ui

// The name of a section or a dialog.
BodyText {
    font { pixelSize: Theme.textHeading; weight: Font.DemiBold; letterSpacing: -0.2 }
    lineHeight: 1
    Accessible.role: Accessible.Heading
}
