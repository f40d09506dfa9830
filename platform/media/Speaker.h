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

/// Where sound goes. While none is installed, or it has no device, clips run their course in silence.
class Speaker : public Installed<Speaker> {
public:
    virtual ~Speaker() = default;

    /// There is a device to sound on now.
    virtual bool HasOutput() const = 0;
    /// Hands the voice to the device, which sounds it until its clip ends or it is stopped. Returns at once:
    /// false when there was no device to take it.
    virtual bool Play(std::shared_ptr<const Voice> voice) = 0;

    /// Whether sound can be heard on this machine now.
    static bool IsThereOutput() { return Exists() && Get().HasOutput(); }
};
