import Tolvane.Tasks

LuckyDoorScene {
    task: "LuckyDoorII"
    variation: 2
}
