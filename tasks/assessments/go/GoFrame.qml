import QtQuick
import Tolvane.Platform
import Tolvane.Ui
import Tolvane.Tasks

// The field of Go Green and Go Wait. All of it is the response button.
TaskFrame {
    id: frame

    required property string pictures // the resource folder

    component Flash: Stimulus {
        anchors.centerIn: parent
        size: Math.floor(frame.unit * 0.3)
        preload: Assets.List(frame.pictures)
    }

    component Face: Stimulus {
        anchors.centerIn: parent
        size: Math.floor(frame.unit * 0.24)
        sprite: "Stimuli/" + objectName
    }

    CueMark { size: frame.unit * 0.09; preload: ["Stimuli/Cue", "Stimuli/CueFlash"] }
    Flash { objectName: "StimUpper"; anchors.verticalCenterOffset: -frame.unit * 0.26 }
    Flash { objectName: "StimLower"; anchors.verticalCenterOffset: frame.unit * 0.26 }
    Item {
        objectName: "Reward"
        anchors.fill: parent

        Face { objectName: "Smiley" }
        Face { objectName: "TwoSmileys"; size: Math.floor(frame.unit * 0.5) }
        Face { objectName: "Frown" }
    }
    Pressable {
        objectName: "Response"
        anchors.fill: parent
        focusPolicy: Qt.NoFocus
        Accessible.name: Tr.text("GoRespond", [])
    }
}
