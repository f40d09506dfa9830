import QtQuick
import QtQuick.Layouts
import Tolvane.Platform
import Tolvane.Researcher
import Tolvane.Ui

ColumnLayout {
    objectName: "Participants"

    ParticipantsUI {}
    EditorCard {
        visible: !content.Node.active
        iconName: "users"
        titleKey: "Editor.Participants"

        SaveFirstNote {}
    }
    ColumnLayout {
        id: content
        objectName: "Content"
        spacing: Theme.spaceL

        EditorCard {
            id: logins

            readonly property bool wide: width >= 1000

            objectName: "Generate Logins"
            iconName: "pin"
            titleKey: "Sites.Title"
            textKey: "Sites.Text"

            GenerateLoginsUI {}
            EditorNote { objectName: "AddSiteDescription"; key: "Sites.AddFirst" }
            LabelText { objectName: "AddLoginDescription"; key: "Sites.LoginsAt"; Layout.bottomMargin: -Theme.spaceS }
            GridLayout {
                columns: logins.wide ? 2 : 1
                columnSpacing: Theme.spaceM
                rowSpacing: Theme.spaceM

                GridLayout {
                    objectName: "SiteSpec"
                    columns: logins.wide ? 3 : 2
                    columnSpacing: Theme.spaceM
                    rowSpacing: Theme.spaceM

                    SiteSpecUI {}
                    RowLayout {
                        objectName: "Site Picker Sizing Panel"
                        Layout.fillWidth: false
                        Layout.preferredWidth: logins.wide ? 220 : 140

                        Dropdown {
                            objectName: "Picker"
                            labelKey: "Sites.Site"
                            captionOf: option => option === "+" ? Tr.text("Sites.New") : option || Tr.text("Sites.None")
                        }
                    }
                    BodyText { objectName: "Domain"; color: Theme.inkMuted; font.pixelSize: logins.wide ? Theme.textBody : Theme.textLabel }
                    ActionButton {
                        objectName: "DownloadParticipantBiosLink"
                        Layout.columnSpan: logins.wide ? 1 : 2
                        Layout.fillWidth: !logins.wide
                        kind: AppButton.Secondary
                        iconName: "download"
                        key: "Sites.Bios"
                    }
                }
                RowLayout {
                    objectName: "Add Button Sizing Panel"
                    Layout.fillWidth: !logins.wide

                    AppButton { objectName: "Add"; Layout.fillWidth: true; iconName: "user-plus"; key: "Sites.Generate" }
                }
            }
        }
        ParticipantListCard {
            objectName: "On Device"
            isOnDevice: true
            iconName: "device"
            titleKey: "Participants.OnDevice"
            textKey: "Participants.OnDeviceText"
            emptyKey: "Participants.NoneOnDevice"
        }
        ParticipantListCard {
            objectName: "Online"
            isOnDevice: false
            iconName: "cloud"
            titleKey: "Participants.Online"
            textKey: "Participants.OnlineText"
            emptyKey: "Participants.NoneOnline"
        }
    }
}
