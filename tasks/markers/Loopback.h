#pragma once

#include "tasks/markers/IMarkerInlet.h"
#include "tasks/markers/IMarkerStream.h"

// The pair for devices without the Lab Streaming Layer: a marker reaches the writers within its `Write`.

class LoopbackMarkerStream : public IMarkerStream {
    Q_OBJECT
public:
    bool IsReady() const override { return true; }
    void CreateStreamWithName(const QString&) override {}
    void Write(int marker, std::chrono::nanoseconds at) override { emit OnData(marker, at); }
};

class LoopbackMarkerInlet : public IMarkerInlet {
    Q_OBJECT
public:
    LoopbackMarkerInlet() { ReadWallClock(); }

    void SetStream(IMarkerStream* stream);
    bool IsReady() const override { return true; }
    void BeginBlock() override;
    void CreateInletForStreamName(const QString&) override {}
    void CloseStream() override {}

private:
    void ReadWallClock();
    void Stamp(int marker, std::chrono::nanoseconds at);

    // The wall clock is read once a block, so that a correction of it cannot bend a response time.
    std::chrono::nanoseconds wallMinusMonotonic;
};
