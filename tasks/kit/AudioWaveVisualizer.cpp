#include "tasks/kit/AudioWaveVisualizer.h"

void AudioWaveVisualizer::OnFrame() {
    if (!audioSource || !audioSource->IsPlaying())
        return;
    std::ranges::transform(audioSource->OutputSamples(BAR_COUNT), barScales.begin(),
                           [](float sample) { return std::min(1.0, 10.0 * sample); });
    emit barScalesChanged();
}
