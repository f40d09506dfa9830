#pragma once

#include "platform/lsl/Lsl.h"
#include "tasks/markers/IMarkerStream.h"

/// Sends markers over the Lab Streaming Layer, where a recorder can store them beside the EEG.
class LSLMarkerStream : public IMarkerStream {
    Q_OBJECT
public:
    static constexpr auto lslStreamType = "Markers";
    static constexpr int lslChannelCount = 1;

    bool IsReady() const override { return lslOutlet.has_value(); }
    /// Without the library it logs why and stays unready.
    void CreateStreamWithName(const QString& name) override;
    void Write(int marker, std::chrono::nanoseconds at) override;

private:
    std::optional<Lsl::Outlet> lslOutlet;
};
