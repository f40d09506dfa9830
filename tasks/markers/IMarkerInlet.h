#pragma once

#include "platform/scene/Component.h"
#include "tasks/markers/MarkerRow.h"

/// A form of the marker inlet.
class IMarkerInlet : public Component {
    Q_OBJECT
public:
    virtual bool IsReady() const = 0;
    /// The next marker gets the duration 0.
    virtual void BeginBlock() { prevTimeStamp.reset(); }
    virtual void CreateInletForStreamName(const QString& name) = 0;
    virtual void CloseStream() = 0;

signals:
    void OnData(const MarkerRow& row);

protected:
    void Process(int marker, double timeStamp);

private:
    std::optional<double> prevTimeStamp;
};
