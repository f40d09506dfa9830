import QtQuick
import QtQuick.Templates as T
import Tolvane.Ui

// A slim scroll bar that shows whenever there is more to see.
T.ScrollBar {
    id: bar

    implicitWidth: 12
    implicitHeight: 12
    padding: 3
    minimumSize: 0.08
    visible: size > 0 && size < 1
    contentItem: Rectangle { radius: 3; color: Theme.lineStrong; opacity: bar.active ? 0.8 : 0.4 }
}
