import QtQuick
import QtQuick.Layouts
import Tolvane.Ui
import Tolvane.Tasks

ColumnLayout {
    spacing: Theme.spaceS

    TopicGroupUI { topic: title; messages: posts; messageTemplate: PostCell {} }

    LabelText { id: title; objectName: "Topic"; color: Theme.inkMuted; topPadding: Theme.spaceS; Accessible.role: Accessible.Heading }
    ColumnLayout { id: posts; spacing: Theme.spaceS }
}
