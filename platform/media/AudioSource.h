#pragma once

#include "platform/media/Playback.h"
#include "platform/scene/Component.h"

#include <list>
#include <optional>

/// Plays clips, named by resource path. A missing clip is logged and plays as nothing.
/// It works on an inactive object too, and falls silent when it is destroyed.
class AudioSource : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString clip READ Clip WRITE SetClip)
    Q_PROPERTY(double volume READ Volume WRITE SetVolume)
    /// Decoded as the scene loads, so that no trial waits for them.
    Q_PROPERTY(QStringList preload READ Preloaded WRITE Preload)

public:
    QString Clip() const { return clipPath; }
    /// Ends the clip that is playing.
    void SetClip(const QString& path);
    double Volume() const { return volume; }
    void SetVolume(double value);
    QStringList Preloaded() const { return preloaded.keys(); }
    void Preload(const QStringList& paths);

    /// From the clip's start.
    Q_INVOKABLE void Play();
    /// Sounds another clip once, at full volume, over whatever is playing.
    Q_INVOKABLE void PlayOneShot(const QString& path);
    /// Ends the clip and the one-shots.
    Q_INVOKABLE void Stop();
    void Pause();
    /// From where `Pause` left off, or else from the start.
    void Resume();

    /// The clip or a one-shot is playing, heard or not.
    bool IsPlaying() const;
    /// The clip that is playing was handed to a sound device.
    bool IsHeard() const { return playback && playback->IsHeard(); }
    /// The `count` samples of a channel that are sounding now, at their volume. Silence where no device
    /// took the sound.
    std::vector<float> OutputSamples(int count, int channel = 0) const;

private:
    void OnDisposed() override { Stop(); }

    QString clipPath;
    AudioClip::Ptr clip;
    double volume = 1;
    QMap<QString, AudioClip::Ptr> preloaded;
    std::optional<Playback> playback;
    std::list<Playback> oneShots;
    qsizetype pausedAt = 0;
};
