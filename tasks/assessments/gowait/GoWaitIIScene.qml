import Tolvane.Tasks

GoWaitScene {
    task: "GoWaitII"
    variation: 2
}
