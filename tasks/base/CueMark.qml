import QtQuick
import Tolvane.Tasks

// The cross that opens a trial.
Stimulus {
    objectName: "Cue"
    anchors.centerIn: parent
    sprite: "Stimuli/Cue"
}
