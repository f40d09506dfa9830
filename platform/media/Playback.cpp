/*
 * Hands a voice to the speaker, if there is one, and from then on works out the position from
 * elapsed clock time.
 */
#include "platform/media/Playback.h"

#include "platform/base/Clock.h"

Playback::Playback(AudioClip::Ptr clip, double volume, qsizetype firstFrame)
    : voice(std::make_shared<Voice>(std::move(clip), firstFrame, float(volume))),
      startedAt(Clock::Get().MonotonicSeconds()), heard(Speaker::Exists() && Speaker::Get().Play(voice)) {}

qsizetype Playback::Frame() const {
    // At 48000 Hz, half a second after starting at frame 24000, this gives 48000.
    return voice->firstFrame + qRound64((Clock::Get().MonotonicSeconds() - startedAt) * voice->clip->rate);
}

void Playback::MixInto(std::vector<float>& samples, int channel) const {
    if (!heard)
        return;
    const AudioClip& clip = *voice->clip;
    qsizetype frame = Frame();
    for (float& sample : samples)
        sample += voice->volume * clip.Sample(frame++, std::min(channel, clip.channels - 1));
}
