#pragma once

#include "tasks/markers/IMarkerStream.h"

/// The marker outlet of the "Session" object, in the form that the device supports.
class MarkerStream : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    bool IsReady() const { return stream->IsReady(); }
    void CreateStreamWithName(const QString& name) { stream->CreateStreamWithName(name); }
    void Write(int marker) { stream->Write(marker); }

protected:
    void OnCreate() override;

private:
    IMarkerStream* stream = nullptr;
};
