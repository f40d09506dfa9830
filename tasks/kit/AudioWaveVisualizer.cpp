#include "tasks/kit/AudioWaveVisualizer.h"

#include <cmath>

namespace {
constexpr double EASE_SECONDS = 0.06;
}

void AudioWaveVisualizer::OnFrame() {
    if (!audioSource || !audioSource->IsPlaying())
        return;
    const std::vector<float> samples = audioSource->OutputSamples(BAR_COUNT);
    const double ease = 1 - std::exp(-Loop::DeltaTime() / EASE_SECONDS);
    for (int bar = 0; bar < BAR_COUNT; ++bar) {
        barScales[bar] = std::min(1.0, 10.0 * samples[bar]);
        barLevels[bar] = std::lerp(barLevels[bar], std::min(1.0, std::abs(barScales[bar])), ease);
    }
    emit barsChanged();
}
