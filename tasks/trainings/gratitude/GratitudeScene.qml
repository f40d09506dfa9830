import QtQuick
import QtQuick.Layouts
import Tolvane.Ui
import Tolvane.Tasks

SurveyFrame {
    id: scene

    task: "Gratitude"
    toastKey: "GratitudeThanks"

    Gratitude {}

    survey: SurveyPanel {
        ScrollPage {
            anchors.fill: parent
            maximumWidth: 520
            spacing: Theme.spaceXl
            centered: true

            TaskTile {
                objectName: "GameIcon"
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: false
                implicitWidth: 112
                implicitHeight: 112
                task: "Gratitude"
                flat: true
                captioned: false
                enabled: false
            }
            ColumnLayout {
                objectName: "SurveyContainer"
                spacing: Theme.spaceS

                TitleText { key: "GratitudeQuestion"; horizontalAlignment: Text.AlignHCenter }
                CenteredText { key: "GratitudeHint" }
                RowLayout {
                    objectName: "ResponseOptions"
                    Layout.topMargin: Theme.spaceXl
                    spacing: scene.compact ? 3 : Theme.spaceM

                    Repeater { model: 7; ResponseOption {} }
                }
                RowLayout {
                    CaptionText { key: "ScaleNotAtAll" }
                    CaptionText { key: "ScaleExtremely"; horizontalAlignment: Text.AlignRight }
                }
            }
        }
    }

    component ResponseOption: Pressable {
        id: option

        required property int index
        property bool chosen
        property bool wasTapped

        objectName: index + 1 // never 0, which would write the question's own marker
        Layout.fillWidth: true
        implicitHeight: 60
        Accessible.name: objectName
        onWasTappedChanged: if (wasTapped) pulse.start()
        background: ButtonFace {
            button: option
            fill: option.chosen ? Theme.primary : Theme.primarySoft
            opacity: option.enabled || option.chosen ? 1 : Theme.disabledOpacity
        }

        GratitudeButtonNormal { id: normal }

        Text {
            anchors.centerIn: parent
            text: option.objectName
            color: option.chosen ? Theme.inkInverse : Theme.primaryDark
            opacity: option.background.opacity
            font { pixelSize: Theme.textHeading; weight: Font.DemiBold }
        }
        SequentialAnimation {
            id: pulse
            onFinished: normal.OnStateEnter()

            NumberAnimation { target: option; property: "scale"; to: 1.18; duration: 180; easing.type: Easing.OutQuad }
            NumberAnimation { target: option; property: "scale"; to: 1; duration: 600; easing.type: Easing.OutBack }
        }
    }
}
