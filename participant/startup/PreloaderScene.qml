import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Core
import Tolvane.Ui
import Tolvane.Tasks
import Tolvane.Participant

Backdrop {
    Preloader {}
    Item { objectName: "Markers"; Node.tag: "markers"; Markers {} }

    Logo { id: logo; anchors { centerIn: parent; verticalCenterOffset: -Theme.spaceXxl } size: 64 }
    BusyIcon {
        objectName: "PreloadingSpinner"
        anchors { top: logo.bottom; topMargin: Theme.spaceXxl; horizontalCenter: parent.horizontalCenter }
        size: 32
    }
    DialogView {
        objectName: "LoadingFailedDialog"
        iconName: "warning"
        alarming: true
        titleKey: "Preloader.FailedTitle"
        textKey: "Preloader.FailedText"
        buttons: [
            SecondaryButton { objectName: "Quit"; key: "Exit" },
            AppButton { objectName: "Restart"; key: "Restart" }
        ]
    }
    DialogView {
        objectName: "DataFolderUnwritableDialog"
        iconName: "warning"
        alarming: true
        titleKey: "Preloader.UnwritableTitle"
        textKey: "Preloader.UnwritableText"
        buttons: [AppButton { objectName: "Quit"; key: "Exit" }]
    }
    FadeCover { opacity: 0 }
}
