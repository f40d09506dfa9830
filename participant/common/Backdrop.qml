import QtQuick
import Tolvane.Ui

// The page of a screen without chrome.
Rectangle {
    color: Theme.page

    CornerShapes { visible: true }
}
