import Tolvane.Tasks

MiddleFishScene {
    task: "MiddleFishII"
    variation: 2
}
