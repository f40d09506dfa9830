import QtQuick

// An icon on a round of colour.
Rectangle {
    id: disc

    property alias iconName: symbol.name
    property alias iconSize: symbol.size
    property alias ink: symbol.color

    implicitWidth: 48
    implicitHeight: implicitWidth
    radius: width / 2
    color: Theme.primarySoft

    Icon { id: symbol; anchors.centerIn: parent; size: Math.max(1, disc.width / 2); color: Theme.primary }
}
