import QtQuick
import QtQuick.Layouts
import Tolvane.Researcher
import Tolvane.Ui

// One section of the editor: an icon, a heading, a line on what it is for, and its children.
Card {
    id: card

    property alias iconName: symbol.name
    property alias titleKey: title.key
    property alias textKey: description.key
    property alias actions: actions.data // beside the heading

    Layout.alignment: Qt.AlignTop
    padding: Window.width < Theme.compactBelow ? Theme.spaceL : Theme.spaceXl

    GridLayout {
        columns: 3
        columnSpacing: Theme.spaceM
        rowSpacing: Theme.spaceXs

        Icon { id: symbol; color: Theme.primary }
        HeadingText { id: title }
        Item { id: actions; implicitWidth: Theme.iconSize; implicitHeight: Theme.iconSize }
        CaptionText { id: description; visible: key !== ""; Layout.columnSpan: 3; font.pixelSize: Theme.textLabel }
    }
}
