import QtQuick

// A quiet line under a centred title or picture.
BodyText {
    color: Theme.inkMuted
    horizontalAlignment: Text.AlignHCenter
}
