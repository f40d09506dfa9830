import QtQuick
import QtQuick.Layouts
import Tolvane.Ui

// How far the round has got, at the foot of the field.
RowLayout {
    property int level
    readonly property real room: height + anchors.bottomMargin

    objectName: "BlockProgressPanel"
    anchors { bottom: parent.bottom; bottomMargin: Theme.spaceL; horizontalCenter: parent.horizontalCenter }
    width: Math.min(320, parent.width - 2 * Theme.spaceXxl)
    spacing: Theme.spaceM

    CaptionText { key: "RoundAtLevel"; args: [String(parent.level)]; Layout.fillWidth: false }
    ProgressBarView { objectName: "ProgressBar"; color: Theme.amber }
}
