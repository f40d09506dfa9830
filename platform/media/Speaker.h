#pragma once

#include "platform/base/Installed.h"
#include "platform/media/AudioClip.h"

#include <atomic>

/// One playing of a clip. The main thread steers it while the speaker's thread reads it.
struct Voice {
    const AudioClip::Ptr clip;
    const qsizetype firstFrame = 0;
    std::atomic<float> volume = 1;
    std::atomic<bool> stopped = false;
};

/// Where sound goes. While none is installed, as in tests, clips run their course in silence.
class Speaker : public Installed<Speaker> {
public:
    virtual ~Speaker() = default;

    /// Sounds the voice until its clip ends or it is stopped. Returns at once.
    virtual void Play(std::shared_ptr<const Voice> voice) = 0;
};
