import QtQuick
import Tolvane.Ui

// The name of a screen.
BodyText {
    font { pixelSize: Theme.textTitle; weight: Font.Bold; letterSpacing: -0.4 }
    lineHeight: 1
    Accessible.role: Accessible.Heading
}
