import QtQuick
import Tolvane.Platform
import Tolvane.Researcher
import Tolvane.Ui

Rectangle {
    width: Math.min(parent.width, caption.x + Math.ceil(caption.implicitWidth) + (remove.visible ? remove.width : caption.x))
    height: Theme.touch
    radius: height / 2
    color: Theme.primarySoft

    LabelText {
        id: caption
        objectName: "Text"
        x: Theme.spaceL
        width: parent.width - x - (remove.visible ? remove.width : x)
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.primaryDark
        wrapMode: Text.NoWrap
        elide: Text.ElideMiddle
    }
    IconButton {
        id: remove
        objectName: "Delete"
        anchors.right: parent.right
        iconName: "close"
        ink: Theme.primaryDark
        Accessible.name: Tr.text("Editor.Remove", [caption.text])
    }
}
