import QtQuick
import QtQuick.Layouts
import Tolvane.Researcher
import Tolvane.Ui

EditorCard {
    objectName: "Teams"
    iconName: "users"
    titleKey: "Editor.Teams"
    textKey: "Teams.Text"
    actions: BusyIcon { objectName: "Spinner"; opacity: 0 }

    MessageGroupListUI {}
    SaveFirstNote {}
    ErrorBanner { objectName: "Error"; visible: opacity > 0 }
    ColumnLayout {
        objectName: "Content"
        spacing: Theme.spaceL

        RowColumn {
            visible: children.length > 0
            spacing: Theme.spaceM
            rowTemplate: LazyRowView {
                property int memberCount

                objectName: "Team"
                // A chip with its gap is about 120 wide, the button that adds one about 160.
                estimatedHeight: 2 * Theme.spaceL + Theme.touch + Theme.spaceM - 2 * Theme.spaceS
                                 + Math.max(1, Math.ceil((120 * memberCount + 160) / Math.max(1, width - 2 * Theme.spaceL)))
                                   * (Theme.touch + Theme.spaceS) - Theme.spaceS

                MessageGroupUI {
                    body: GroupBox {
                        RowLayout {
                            objectName: "Header"
                            Layout.topMargin: -Theme.spaceS
                            Layout.bottomMargin: -Theme.spaceS

                            LabelText { objectName: "Created"; key: "Teams.Created" }
                            DeleteButton {}
                        }
                        ChipFlow {
                            objectName: "Items"

                            AddChipButton { objectName: "Add Item"; key: "Teams.AddMembers" }
                        }
                    }
                }
            }
        }
        Flow {
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            spacing: Theme.spaceS

            SecondaryButton { objectName: "Add"; key: "Teams.Add"; iconName: "plus" }
            QuietButton { objectName: "Export"; key: "Teams.Export"; iconName: "download" }
        }
    }
}
