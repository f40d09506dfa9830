#pragma once

#include "tasks/markers/IMarkerInlet.h"

/// The marker inlet of the "Session" object, in the form that the device supports.
class MarkerInlet : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    bool IsReady() const { return inlet->IsReady(); }
    void BeginBlock() { inlet->BeginBlock(); }
    void CreateInletForStreamName(const QString& name) { inlet->CreateInletForStreamName(name); }
    void CloseStream() { inlet->CloseStream(); }

signals:
    /// Every marker, in order: at once when looped back, at a later step over the Lab Streaming Layer.
    void OnData(const MarkerRow& row);

protected:
    void OnStart() override;

private:
    IMarkerInlet* inlet = nullptr;
};
