import QtQuick
import Tolvane.Tasks

// The short form. Its pages are those of the long form, so that their answers can be pooled.
MindLogFrame {
    task: "MindLogI"
    variant: 2
    pages: [MindLogSleep {}, MindLogMood {}, MindLogExercise {}]
}
