#pragma once

#include "platform/scene/Component.h"

#include <chrono>

/// A form of the marker outlet.
class IMarkerStream : public Component {
    Q_OBJECT
public:
    virtual bool IsReady() const = 0;
    virtual void CreateStreamWithName(const QString& name) = 0;
    /// `at` is when the marked event happened, on the monotonic clock.
    virtual void Write(int marker, std::chrono::nanoseconds at) = 0;

signals:
    void OnData(int marker, std::chrono::nanoseconds at);
};
