import QtQuick
import Tolvane.Researcher
import Tolvane.Ui

EditorCard {
    objectName: "Researchers"
    iconName: "user"
    titleKey: "Researchers.Title"
    textKey: "Researchers.Text"

    ResearchersUI {}
    SaveFirstNote {}
    ChipFlow {
        objectName: "Content"

        AddChipButton { objectName: "Add"; key: "Researchers.Add" }
    }
}
