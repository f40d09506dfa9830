#include "platform/media/SystemSpeaker.h"

#include "platform/base/Log.h"
#include "platform/media/VoiceStream.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::microseconds BUFFER_TIME = 80ms; // also how late a change of volume is heard
constexpr auto DRAIN_TIME = 500ms;                      // lets a wireless headset play what it was sent

void Open(const QAudioDevice& device, const std::shared_ptr<const Voice>& voice, QObject* owner) {
    QAudioFormat format;
    format.setSampleRate(voice->clip->rate);
    format.setChannelCount(voice->clip->channels);
    format.setSampleFormat(QAudioFormat::Int16);

    auto* sink = new QAudioSink(device, format, owner);
    auto* stream = new VoiceStream(voice, sink);
    sink->setBufferSize(format.bytesForDuration(BUFFER_TIME.count()));
    sink->start(stream);
    if (sink->state() == QAudio::StoppedState) {
        Log::Warning("The sound device could not be opened (error {0}).", int(sink->error()));
        sink->deleteLater();
        return;
    }

    // Sound systems disagree on the state that ends a stream, so ask the stream itself.
    auto* watch = new QTimer(sink);
    watch->callOnTimeout(sink, [sink, stream, watch] {
        if (stream->atEnd() || sink->state() == QAudio::StoppedState) {
            watch->stop();
            QTimer::singleShot(DRAIN_TIME, sink, &QObject::deleteLater);
        }
    });
    watch->start(DRAIN_TIME);
}

} // namespace

SystemSpeaker::SystemSpeaker() : sinks(new QObject) {
    if (QMediaDevices::defaultAudioOutput().isNull())
        Log::Info("There is no sound device.");
    sinks->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, sinks, &QObject::deleteLater);
    thread.start();
}

SystemSpeaker::~SystemSpeaker() {
    thread.quit();
    thread.wait();
}

bool SystemSpeaker::HasOutput() const {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

bool SystemSpeaker::Play(std::shared_ptr<const Voice> voice) {
    // Asked each time, since headphones come and go.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    QMetaObject::invokeMethod(sinks, [device, voice, owner = sinks] { Open(device, voice, owner); });
    return true;
}
