#include "platform/media/VideoPlayer.h"

#include "platform/media/Assets.h"

#include <QMediaPlayer>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>

namespace {
/// What a whole clip may lack of its duration: a sound track may outlast the pictures.
constexpr qint64 MAX_SHORTFALL_MS = 1000;
} // namespace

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
                    DidShowFrame(picture);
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
    shownUntil = 0;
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

void VideoPlayer::DidShowFrame(const QVideoFrame& picture) {
    ++frame;
    shownUntil = std::max({shownUntil, picture.startTime(), picture.endTime()});
    audioSource->Resume();
}

// A stream cut short, or whose later part the decoder throws away, ends as a whole one does: only the time
// reached tells them apart. Where the container names no duration, Qt's figure is the time read so far.
QString VideoPlayer::Shortfall() const {
    const qint64 duration = player->duration();
    const qint64 reached = std::max(player->position(), shownUntil / 1000);
    const qint64 allowed = std::max<qint64>(MAX_SHORTFALL_MS, duration / 20);
    if (duration - reached <= allowed)
        return {};
    return Format("It stops at {0} s of its {1} s.", QString::number(reached / 1000.0, 'f', 1),
                  QString::number(duration / 1000.0, 'f', 1));
}

void VideoPlayer::CheckForEnd() {
    if (!playing)
        return;
    if (failure.isEmpty() && player->mediaStatus() == QMediaPlayer::EndOfMedia)
        failure = Shortfall();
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
