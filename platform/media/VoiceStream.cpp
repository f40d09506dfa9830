/*
 * Turns a voice into 16-bit samples as its reader asks for them, moving the gain a small step per
 * frame towards the wanted volume.
 */
#include "platform/media/VoiceStream.h"

#include <QtEndian>
#include <algorithm>

namespace {
constexpr float RAMP_SECONDS = 0.015f; // from silence to full volume
}

VoiceStream::VoiceStream(std::shared_ptr<const Voice> played, QObject* parent)
    : QIODevice(parent), voice(std::move(played)), frame(voice->firstFrame),
      gain(frame == 0 ? voice->volume.load() : 0) {
    open(ReadOnly | Unbuffered);
}

qint64 VoiceStream::bytesAvailable() const {
    return FramesLeft() * BytesPerFrame();
}

qsizetype VoiceStream::FramesLeft() const {
    // A stopped voice still has frames until its gain is 0, so the fade is heard before the stream
    // ends.
    return voice->stopped && gain == 0 ? 0 : std::max<qsizetype>(0, voice->clip->Frames() - frame);
}

qint64 VoiceStream::readData(char* data, qint64 capacity) {
    const AudioClip& clip = *voice->clip;
    const float target = voice->stopped ? 0 : voice->volume.load();
    // At 48000 Hz this is 1/720, so full volume fades out in 720 frames.
    const float step = 1 / (RAMP_SECONDS * float(clip.rate));
    qint64 written = 0;
    for (; FramesLeft() > 0 && written + BytesPerFrame() <= capacity; ++frame) {
        // The clamp lands exactly on the target, so the test for 0 in `FramesLeft` can succeed.
        gain = std::clamp(target, gain - step, gain + step);
        for (int channel = 0; channel < clip.channels; ++channel, written += sizeof(qint16)) {
            const float sample = std::clamp(gain * clip.Sample(frame, channel), -1.0f, 1.0f);
            qToUnaligned(qint16(qRound(sample * 32767)), data + written);
        }
    }
    return written;
}
