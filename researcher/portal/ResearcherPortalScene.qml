import QtQuick
import QtQuick.Layouts
import Tolvane.Researcher
import Tolvane.Ui

PageFrame {
    id: frame

    barLabel.key: "Researchers.Title"

    Portal { id: portal; studyIcon: StudyTile {} }
    PortalBanner { picture: "Flask"; titleKey: "Portal.Studies"; textKey: "Portal.StudiesText" }
    TileGrid {
        objectName: "Studies"

        StudyTile { objectName: "CreateStudy"; key: "Portal.CreateStudy"; iconName: "plus" }
    }
    BusyIcon { objectName: "Spinner"; size: 36; Layout.alignment: Qt.AlignHCenter }
    Pressable {
        objectName: "Retry"
        parent: frame.errorBanner
        width: parent.width
        height: parent.height
        enabled: frame.errorBanner.opacity > 0
        background: FocusRing { visible: parent.visualFocus }
        Accessible.name: frame.errorBanner.text
        onClicked: portal.DidTapRefresh()
    }
}
