import Tolvane.Tasks

TwoTapScene {
    task: "TwoTapPlus"
    variation: 2
}
