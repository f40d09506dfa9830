import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// A card with a heading and a button that shows and hides its children.
Card {
    objectName: "Section"

    default property alias sectionContent: content.data
    property alias titleKey: title.key
    property alias actions: actions.data // beside the heading
    property alias section: section

    padding: 20
    spacing: Theme.spaceS

    CollapsibleSection { id: section }

    RowLayout {
        objectName: "Header"

        HeadingText { id: title; objectName: "Title" }
        RowLayout { id: actions; Layout.fillWidth: false }
        QuietButton { objectName: "Show Hide"; key: "Hide" }
    }
    ColumnLayout { id: content; objectName: "Content"; spacing: Theme.spaceM }
}
