import Tolvane.Tasks

FaceOffScene {
    task: "FaceOffII"
    variation: 2
}
