#pragma once

#include "platform/base/Installed.h"

#include <QDateTime>
#include <chrono>

/// The program's only source of time.
class Clock : public Installed<Clock> {
public:
    virtual ~Clock() = default;

    /// For trials: never jumps. Its zero means nothing.
    virtual std::chrono::nanoseconds Monotonic() const = 0;
    /// For schedules and stamps: the device's local date and time, which may jump.
    virtual QDateTime Wall() const = 0;

    double MonotonicSeconds() const { return std::chrono::duration<double>(Monotonic()).count(); }
};

class SystemClock final : public Clock {
public:
    std::chrono::nanoseconds Monotonic() const override {
        return std::chrono::steady_clock::now().time_since_epoch();
    }
    QDateTime Wall() const override { return QDateTime::currentDateTime(); }
};
