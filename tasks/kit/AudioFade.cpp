/*
 * Ramps a source's volume once per frame, in steps scaled by the frame's length, so that the frame
 * rate does not change how long a fade takes.
 */
#include "tasks/kit/AudioFade.h"

#include "platform/media/AudioSource.h"

Routine AudioFade::FadeIn(std::function<bool()> isPaused, AudioSource* source, double fadeTime) {
    source->SetVolume(START_VOLUME);
    source->Play();
    co_await FadeUp(std::move(isPaused), source, fadeTime);
}

Routine AudioFade::FadeUp(std::function<bool()> isPaused, AudioSource* source, double fadeTime) {
    while (!isPaused() && source->Volume() < 1) {
        co_await NextFrame();
        // Covers 0.8 in `fadeTime` seconds: with a fade of 2 seconds, a frame of 0.1 seconds adds
        // 0.04.
        source->SetVolume(source->Volume() + Loop::DeltaTime() * (1 - START_VOLUME) / fadeTime);
    }
    source->SetVolume(1);
}

Routine AudioFade::FadeOut(std::function<bool()> isPaused, AudioSource* source, double fadeTime) {
    // The steps are shares of this volume, so a quieter clip takes just as long to fall silent.
    const double startVolume = source->Volume();
    while (!isPaused() && source->IsPlaying() && source->Volume() > 0) {
        co_await NextFrame();
        source->SetVolume(source->Volume() - startVolume * Loop::DeltaTime() / fadeTime);
    }
    source->Stop();
    source->SetVolume(0);
}
