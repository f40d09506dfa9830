/*
 * While the source plays, turns its latest output samples into bar levels that rise fast and fall
 * slowly.
 */
#include "tasks/kit/AudioWaveVisualizer.h"

#include <cmath>

namespace {
constexpr double RISE_SECONDS = 0.02, FALL_SECONDS = 0.2;
}

void AudioWaveVisualizer::OnFrame() {
    if (!audioSource || !audioSource->IsPlaying())
        return;
    const std::vector<float> samples = audioSource->OutputSamples(BAR_COUNT);
    for (int bar = 0; bar < BAR_COUNT; ++bar) {
        barScales[bar] = std::min(1.0, 10.0 * samples[bar]);
        const double level = std::min(1.0, std::abs(barScales[bar]));
        const double seconds = level > barLevels[bar] ? RISE_SECONDS : FALL_SECONDS;
        // The old level's weight decays with the frame's length, which keeps the easing
        // independent of the frame rate: 0.2 seconds into a fall, about 37% of the gap is left.
        barLevels[bar] = std::lerp(level, barLevels[bar], std::exp(-Loop::DeltaTime() / seconds));
    }
    emit barsChanged();
}
