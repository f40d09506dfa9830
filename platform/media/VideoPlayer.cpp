#include "platform/media/VideoPlayer.h"

#include "platform/media/Assets.h"

#include <QMediaPlayer>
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
    connect(player.get(), &QMediaPlayer::errorOccurred, this, &VideoPlayer::CheckForEnd,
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
    player->play();
    // A clip that failed while it was being prepared says nothing more.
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
    if (player->source().isEmpty() || player->error() != QMediaPlayer::NoError) {
        const QString reason = player->source().isEmpty() ? "There is no such clip." : player->errorString();
        Log::Warning("The video {0} cannot be played: {1}", clip, reason);
        Stop();
        onError(reason);
    } else if (player->mediaStatus() == QMediaPlayer::EndOfMedia) {
        Stop();
        onEnded();
    }
}
