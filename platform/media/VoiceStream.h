#pragma once

#include "platform/media/Speaker.h"

#include <QIODevice>

/// A voice as 16-bit samples. Changes of volume, and a stop, are ramped so that they do not click.
class VoiceStream final : public QIODevice {
public:
    explicit VoiceStream(std::shared_ptr<const Voice> voice, QObject* parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

private:
    qint64 readData(char* data, qint64 capacity) override;
    qint64 writeData(const char*, qint64) override { return -1; }

    qsizetype FramesLeft() const;
    qint64 BytesPerFrame() const { return voice->clip->channels * qint64(sizeof(qint16)); }

    std::shared_ptr<const Voice> voice;
    qsizetype frame;
    float gain;
};
