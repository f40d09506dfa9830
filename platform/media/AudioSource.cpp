/*
 * Keeps one main playback and a list of one-shots. Starting builds a fresh `Playback` from `clip`
 * at `pausedAt`; pausing destroys it and keeps only the frame it had reached. One-shots have no
 * part in pausing.
 */
#include "platform/media/AudioSource.h"

void AudioSource::SetClip(const QString& path) {
    clipPath = path;
    clip = path.isEmpty() ? nullptr : AudioClip::Load(path);
    playback.reset();
    pausedAt = 0;
}

void AudioSource::SetVolume(double value) {
    volume = std::clamp(value, 0.0, 1.0);
    if (playback)
        playback->SetVolume(volume);
}

void AudioSource::Preload(const QStringList& paths) {
    for (const QString& path : paths)
        preloaded[path] = AudioClip::Load(path);
}

void AudioSource::Play() {
    pausedAt = 0;
    playback.reset();
    Resume();
}

void AudioSource::PlayOneShot(const QString& path) {
    // Ended one-shots stay in the list until this sweep or `Stop`.
    oneShots.remove_if(std::mem_fn(&Playback::HasEnded));
    if (AudioClip::Ptr shot = AudioClip::Load(path))
        oneShots.emplace_back(std::move(shot), 1);
}

void AudioSource::Stop() {
    playback.reset();
    oneShots.clear();
    pausedAt = 0;
}

void AudioSource::Pause() {
    if (playback)
        pausedAt = playback->Frame();
    playback.reset();
}

void AudioSource::Resume() {
    // Does nothing while a playback exists, even an ended one, so `VideoPlayer` can call it for
    // every picture without restarting the sound.
    if (clip && !playback)
        playback.emplace(clip, volume, std::exchange(pausedAt, 0));
}

bool AudioSource::IsPlaying() const {
    return (playback && !playback->HasEnded()) || !std::ranges::all_of(oneShots, &Playback::HasEnded);
}

std::vector<float> AudioSource::OutputSamples(int count, int channel) const {
    std::vector<float> samples(count);
    if (playback)
        playback->MixInto(samples, channel);
    for (const Playback& shot : oneShots)
        shot.MixInto(samples, channel);
    return samples;
}
