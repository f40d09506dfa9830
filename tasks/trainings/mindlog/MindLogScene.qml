import QtQuick
import Tolvane.Tasks

MindLogFrame {
    task: "MindLog"
    pages: [
        MindLogSleep {},
        MindLogDiet {},
        MindLogMood {},
        MindLogExercise {},
        MindLogScreenTime {},
        MindLogSocialConnection {}
    ]
}
