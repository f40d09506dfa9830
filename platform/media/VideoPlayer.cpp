#include "platform/media/VideoPlayer.h"

#include "platform/media/Assets.h"

#include <QMediaPlayer>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare() {
    if (player)
        return;
    player = std::make_unique<QMediaPlayer>();
    player->setVideoOutput(output);

    // Queued, so that a listener may stop the player, which deletes it.
    connect(player.get(), &QMediaPlayer::mediaStatusChanged, this, &VideoPlayer::CheckForEnd,
            Qt::QueuedConnection);
    // A pipeline that fails while the clip is only opened says nothing later, and `play` clears the error:
    // keep it from the start.
    connect(
        player.get(), &QMediaPlayer::errorOccurred, this,
        [this, source = QPointer(player.get())](QMediaPlayer::Error, const QString& reason) {
            if (!source || source != player.get())
                return; // from a player that has been stopped since
            if (failure.isEmpty())
                failure = reason.isEmpty() ? "The clip cannot be decoded." : reason;
            CheckForEnd();
        },
        Qt::QueuedConnection);
    connect(player->videoSink(), &QVideoSink::videoFrameChanged, player.get(),
            [this](const QVideoFrame& picture) {
                if (playing && picture.isValid())
                    DidShowFrame();
            });
    player->setSource(Assets::Url(clip));
}

void VideoPlayer::Play() {
    Prepare();
    playing = true;
    if (failure.isEmpty())
        player->play();
    // A failure found while the clip was being opened is reported now, after `Play` has returned.
    QMetaObject::invokeMethod(this, &VideoPlayer::CheckForEnd, Qt::QueuedConnection);
}

void VideoPlayer::Pause() {
    if (!std::exchange(playing, false))
        return;
    player->pause();
    audioSource->Pause();
}

void VideoPlayer::Stop() {
    playing = false;
    frame = -1;
    if (player) {
        // Without a source the pipeline goes down to its null state; a sink disposed in any other state is
        // left holding its resources, and GStreamer complains.
        player->stop();
        player->setSource({});
        player->setVideoOutput(nullptr);
        player.reset();
    }
    failure.clear();
    audioSource->Stop();
}

void VideoPlayer::OnDisposed() {
    Stop();
    // Taken out of its window, the output makes a new GStreamer sink that it never brings back down to the
    // null state, so it goes while the scene still shows it.
    delete std::exchange(output, nullptr);
}

void VideoPlayer::DidShowFrame() {
    ++frame;
    audioSource->Resume();
}

void VideoPlayer::CheckForEnd() {
    if (!playing)
        return;
    if (player->source().isEmpty() || !failure.isEmpty() || player->error() != QMediaPlayer::NoError) {
        const QString reason = player->source().isEmpty() ? "There is no such clip."
                               : failure.isEmpty()        ? player->errorString()
                                                          : failure;
        Log::Warning("The video {0} cannot be played: {1}", clip, reason);
        Stop();
        onError(reason);
    } else if (player->mediaStatus() == QMediaPlayer::EndOfMedia) {
        Stop();
        onEnded();
    }
}
