#pragma once

#include "platform/media/Speaker.h"

#include <QThread>

/// The device's default sound output. It is opened and fed on a thread of its own, so that neither
/// holds up a trial and a slow frame leaves no gap in the sound.
class SystemSpeaker final : public Speaker {
public:
    SystemSpeaker();
    ~SystemSpeaker() override;

    bool HasOutput() const override;
    bool Play(std::shared_ptr<const Voice> voice) override;

private:
    QThread thread;
    QObject* sinks; ///< lives on the thread, which deletes it as it ends; parent of every open sink
};
