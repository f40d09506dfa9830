import QtQuick
import Tolvane.Tasks
import Tolvane.Ui

// A loudspeaker button that shows whether the sound is on.
IconButton {
    readonly property alias audioToggle: audioToggle

    iconName: audioToggle.isOn ? "sound-on" : "sound-off"
    labelKey: audioToggle.isOn ? "TurnSoundOff" : "TurnSoundOn"
    ink: audioToggle.isOn ? Theme.primary : Theme.inkMuted
    fill: audioToggle.isOn ? Theme.primarySoft : Theme.surfaceMuted
    onClicked: audioToggle.DidTap()

    AudioToggleButton { id: audioToggle }
}
