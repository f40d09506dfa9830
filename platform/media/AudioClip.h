#pragma once

#include <QString>
#include <memory>
#include <vector>

/// A decoded sound.
struct AudioClip {
    using Ptr = std::shared_ptr<const AudioClip>;

    /// The clip at a resource path, decoded once for all who hold it. Null, with a line in the log, when
    /// it is missing or cannot be decoded.
    static Ptr Load(const QString& path);
    /// Null when the bytes are not a sound file.
    static Ptr Decode(const QByteArray& bytes);

    qsizetype Frames() const { return std::ssize(samples) / channels; }
    double Seconds() const { return double(Frames()) / rate; }
    /// Silence beyond the clip's end.
    float Sample(qsizetype frame, int channel) const {
        return frame < Frames() ? samples[frame * channels + channel] : 0;
    }

    int rate = 1;
    int channels = 1;
    std::vector<float> samples; ///< interleaved, -1 to 1
};
