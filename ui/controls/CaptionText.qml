import QtQuick
import Tolvane.Ui

// Small print.
BodyText {
    color: Theme.inkMuted
    font.pixelSize: Theme.textCaption
    lineHeight: 1.05
}
