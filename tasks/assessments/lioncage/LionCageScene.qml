import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Ui
import Tolvane.Tasks

TaskFrame {
    id: scene

    task: "LionCage"
    illustration: Lion {}
    panels: StartPanel {
        objectName: "Mobile"
        task: scene.task
        instructionKey: "LionCageMobile"
        illustration: Lion {}
        startButton { objectName: "Watch"; key: "LionCageWatch"; iconName: "play" }
        actions: SecondaryButton { objectName: "OkButton"; key: "LionCageNotNow"; implicitHeight: 56 }
    }
    dialogs: MessageView {
        objectName: "ClipFailed"
        iconName: "warning"
        alarming: true
        titleKey: "LionCageFailedTitle"
        textKey: "LionCageFailedText"
    }

    component Lion: Image {
        Layout.fillWidth: true
        Layout.preferredHeight: 160
        source: Assets.Url("LionCage/Lion")
        sourceSize.height: 160
        fillMode: Image.PreserveAspectFit
    }

    LionCage {}

    VideoView {
        objectName: "Video Player"
        anchors { fill: parent; bottomMargin: Theme.barHeight }
        video: "LionCage/Clip"
        soundTrack: "LionCage/ClipSound"
    }
}
