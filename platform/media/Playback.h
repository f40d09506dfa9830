#pragma once

#include "platform/media/Speaker.h"

/// A clip being played, from construction until it ends or is destroyed. Its position follows `Clock`,
/// not the sound device, so timing is the same with and without one; but without one, nothing sounds.
class Playback {
public:
    Playback(AudioClip::Ptr clip, double volume, qsizetype firstFrame = 0);
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    ~Playback() { voice->stopped = true; }

    qsizetype Frame() const;
    bool HasEnded() const { return Frame() >= voice->clip->Frames(); }
    void SetVolume(double volume) { voice->volume = float(volume); }
    /// It was handed to a sound device.
    bool IsHeard() const { return heard; }
    /// Adds the samples that are sounding now, at their volume: none when it is not heard.
    void MixInto(std::vector<float>& samples, int channel) const;

private:
    std::shared_ptr<Voice> voice;
    double startedAt;
    bool heard;
};
