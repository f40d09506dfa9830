import QtQuick
import Tolvane.Tasks

BreatheScene {
    task: "BreatheII"
    playerKeyCodes: [Qt.Key_A, Qt.Key_L]
}
