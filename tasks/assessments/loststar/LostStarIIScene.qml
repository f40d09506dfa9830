import Tolvane.Tasks

LostStarScene {
    task: "LostStarII"
    variation: 2
}
