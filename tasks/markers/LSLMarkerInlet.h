#pragma once

#include "platform/lsl/Lsl.h"
#include "tasks/markers/IMarkerInlet.h"

/// Reads a marker stream back from the Lab Streaming Layer, with the library's own time stamps.
class LSLMarkerInlet : public IMarkerInlet {
    Q_OBJECT
public:
    bool IsReady() const override { return inlet.has_value(); }
    void CreateInletForStreamName(const QString& name) override { CreateInlet("name", name); }
    void CreateInletForSteamType(const QString& type) { CreateInlet("type", type); }
    void CloseStream() override;

protected:
    void OnFixedStep() override;

private:
    void CreateInlet(const char* property, const QString& value);
    Routine Resolve(Lsl::Resolver resolver);

    std::optional<Lsl::Inlet> inlet;
    std::vector<std::int32_t> sample;
};
