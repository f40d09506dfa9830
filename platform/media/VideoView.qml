import QtMultimedia
import QtQuick
import Tolvane.Platform

// A video with its `VideoPlayer` and `AudioSource`. `clip` is taken by Item, hence `video`.
Item {
    property alias video: player.clip
    property alias soundTrack: sound.clip

    AudioSource { id: sound }
    VideoPlayer { id: player; audioSource: sound; output: picture }
    VideoOutput { id: picture; anchors.fill: parent }
}
