import QtQuick
import Tolvane.Tasks

// The smiley or the frown that closes a trial.
Stimulus {
    objectName: "Reward"
    anchors.centerIn: parent
    preload: ["Stimuli/Smiley", "Stimuli/Frown"]
}
