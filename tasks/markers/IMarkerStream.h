#pragma once

#include "platform/scene/Component.h"

/// A form of the marker outlet.
class IMarkerStream : public Component {
    Q_OBJECT
public:
    virtual bool IsReady() const = 0;
    virtual void CreateStreamWithName(const QString& name) = 0;
    virtual void Write(int marker) = 0;

signals:
    void OnData(int marker);
};
