pragma Singleton
import QtQuick

// The app's look. Every text colour meets WCAG AA on `page`, `surface` and its own soft tint.
QtObject {
    readonly property color page: "#FAF6EF"
    readonly property color surface: "#FFFFFF"
    readonly property color surfaceMuted: "#F2ECE1"
    readonly property color stripe: "#F5F5F5" // every other row of a list
    readonly property color line: "#E6DECF"
    readonly property color lineStrong: "#8C9291" // the edge of a control
    readonly property color shadow: "#125A4520"
    readonly property color scrim: "#8C1B262D"
    readonly property color hover: "#0F23313A"
    readonly property color press: "#1F23313A"

    readonly property color ink: "#23313A"
    readonly property color inkMuted: "#56646C"
    readonly property color inkInverse: "#FFFFFF"

    readonly property color primary: "#1F6F6B"
    readonly property color primaryDark: "#175652"
    readonly property color primarySoft: "#E1F0EC"
    readonly property color danger: "#B03E28"
    readonly property color dangerSoft: "#FBE9E3"
    readonly property color warning: "#855600"
    readonly property color warningSoft: "#FCEDC9"
    readonly property color success: "#26744A"

    // Accents for pictures and fills; too light for text.
    readonly property color coral: "#E07A5F"
    readonly property color amber: "#F2B84B"
    readonly property color mint: "#9AD1C3"
    readonly property color sky: "#4C8DB8"
    readonly property color plum: "#7C68AE"
    readonly property var scaleColors: ["#EC9580", "#F2AE6E", "#F2CB5F", "#B3CF82", "#74C0AB"] // from bad to good

    // Text items take the application's font by themselves; controls have to be told.
    readonly property string family: Qt.application.font.family
    readonly property int textCaption: 13
    readonly property int textLabel: 14
    readonly property int textBody: 16
    readonly property int textLead: 18
    readonly property int textHeading: 20
    readonly property int textTitle: 26
    readonly property int textDisplay: 36

    readonly property int spaceXs: 4
    readonly property int spaceS: 8
    readonly property int spaceM: 12
    readonly property int spaceL: 16
    readonly property int spaceXl: 24
    readonly property int spaceXxl: 32

    readonly property int radiusS: 8
    readonly property int radiusM: 12
    readonly property int radiusL: 20

    readonly property int touch: 44 // the smallest side of anything that can be tapped
    readonly property int controlHeight: 48
    readonly property int iconSize: 22
    readonly property int barHeight: 60
    readonly property int formWidth: 440
    readonly property int wideWidth: 960
    readonly property int compactBelow: 600 // narrower windows get the phone layout
    readonly property int largeFrom: 1600 // wider windows get larger tiles and instructions

    readonly property real disabledOpacity: 0.45
    readonly property int quick: 120 // milliseconds of a hover or a knob's travel

    function taskPicture(title: string): url {
        return title ? "qrc:/assets/tasks/" + title.replace(/ /g, "") + ".svg" : ""
    }
}
