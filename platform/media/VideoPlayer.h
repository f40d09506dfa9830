#pragma once

#include "platform/media/AudioSource.h"

class QMediaPlayer;
class QVideoFrame;

/// Plays a video, named by resource path, in real time whatever `Clock` says. `VideoView` is its piece.
/// The sound track is the clip of `audioSource`, which starts with the first picture: Qt's player keeps
/// its own samples to itself, and the sound's onset could not be measured.
class VideoPlayer : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString clip MEMBER clip)
    Q_PROPERTY(AudioSource* audioSource MEMBER audioSource REQUIRED)
    Q_PROPERTY(QObject* output MEMBER output REQUIRED)

public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// Opens the clip, so that `Play` need not.
    void Prepare();
    /// From where it was paused, or else from the start.
    Q_INVOKABLE void Play();
    Q_INVOKABLE void Pause();
    Q_INVOKABLE void Stop();

    bool IsPlaying() const { return playing; }
    /// Counts the pictures shown, from 0; -1 before the first.
    int Frame() const { return frame; }

    QString clip;
    Callback<> onEnded;
    /// The clip is missing or cannot be played, found while it was being opened or played: a stream that ends
    /// well before the clip's duration is a damaged clip. Comes after `Play`, never from inside it.
    Callback<QString> onError;

private:
    void OnDisposed() override;

    void DidShowFrame(const QVideoFrame& picture);
    void CheckForEnd();
    /// Why a clip that has come to the end of its stream is not whole; empty when it is.
    QString Shortfall() const;

    AudioSource* audioSource = nullptr;
    QObject* output = nullptr;
    std::unique_ptr<QMediaPlayer> player;
    bool playing = false;
    int frame = -1;
    qint64 shownUntil = 0; ///< in microseconds of the clip, the end of the last picture shown
    QString failure;       ///< since the clip was opened
};
