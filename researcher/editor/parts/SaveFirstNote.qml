import QtQuick
import Tolvane.Researcher
import Tolvane.Ui

// Stands in for a section's "Content" until the study has been saved.
EditorNote {
    objectName: "SaveStudyToAccessSection"
    key: "Editor.SaveFirst"
    opacity: 0
}
