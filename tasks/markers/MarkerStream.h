#pragma once

#include "tasks/markers/IMarkerStream.h"

/// The marker outlet of the "Session" object, in the form that the device supports.
class MarkerStream : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    bool IsReady() const { return stream->IsReady(); }
    void CreateStreamWithName(const QString& name) { stream->CreateStreamWithName(name); }
    /// Stamped with the swap of the frame that the running routine waited for, or else with now.
    void Write(int marker) { stream->Write(marker, Loop::SwapTimeOrNow()); }
    /// Stamped with `at`, on the monotonic clock.
    void WriteAt(int marker, std::chrono::nanoseconds at) { stream->Write(marker, at); }

protected:
    void OnCreate() override;

private:
    IMarkerStream* stream = nullptr;
};
