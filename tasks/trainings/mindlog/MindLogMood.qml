import QtQuick
import Tolvane.Ui
import Tolvane.Tasks

MindLogPage {
    readonly property var scales: [happy, relaxed, focused, energetic, stressed, sad]

    topic: "Mood"
    iconName: "smile"
    validators: scales.map(scale => scale.validator)
    answers: scales.map(scale => scale.answer)

    MindLogCard {
        ColorScaleField { id: happy; objectName: "Happy"; key: "AskHappy" }
        ColorScaleField { id: relaxed; objectName: "Relaxed"; key: "AskRelaxed" }
        ColorScaleField { id: focused; objectName: "Focused"; key: "AskFocused" }
        ColorScaleField { id: energetic; objectName: "Energetic"; key: "AskEnergetic" }
    }
    MindLogCard {
        ColorScaleField { id: stressed; objectName: "Stressed"; key: "AskStressed"; flipColors: true }
        ColorScaleField { id: sad; objectName: "Sad"; key: "AskSad"; flipColors: true }
    }
}
