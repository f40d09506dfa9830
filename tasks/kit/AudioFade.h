#pragma once

#include "platform/loop/Routine.h"

#include <functional>

class AudioSource;

/// Fades of a task's sound. Either one ends at once, at its final volume, when `isPaused` holds.
namespace AudioFade {

constexpr double START_VOLUME = 0.2;

/// Plays the clip, rising from a fifth of the full volume.
Routine FadeIn(std::function<bool()> isPaused, AudioSource* source, double fadeTime);
/// The rise of `FadeIn`, for a clip that its caller has set playing at `START_VOLUME`.
Routine FadeUp(std::function<bool()> isPaused, AudioSource* source, double fadeTime);
/// Falls to silence and stops the source.
Routine FadeOut(std::function<bool()> isPaused, AudioSource* source, double fadeTime);

} // namespace AudioFade
