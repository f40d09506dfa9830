import QtQuick
import Tolvane.Platform
import Tolvane.Researcher
import Tolvane.Ui

// A participant's family group and place in it.
Row {
    id: fields
    anchors.right: parent.right
    padding: group.visible ? Theme.spaceXs : 0
    spacing: Theme.spaceS

    NumberField { id: group; opacity: 0; objectName: "familyGroup"; implicitWidth: 110; unitKey: "Participants.Group"; nameKey: "Participants.GroupLabel" }
    Dropdown {
        objectName: "relationship"
        opacity: 0
        width: Math.min(200, fields.parent.width - group.width - Theme.spaceL)
        implicitHeight: Theme.touch
        labelKey: "Participants.Relationship"
        model: ["", "Parent", "Child", "Sibling", "Partner", "Grandparent", "Grandchild", "Other"]
        captionOf: option => !option ? Tr.text(labelKey) : Localization.Has("Relationship." + option) ? Tr.text("Relationship." + option) : option
    }
}
