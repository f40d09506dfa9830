#pragma once

#include "core/api/Base.h"

namespace API {

/// Participants' progress records.
class Participantprogressrecords : public Base {
    Q_OBJECT
    QML_ELEMENT
public:
    Participantprogressrecords() : Base("participantprogressrecordsUrl") {}

    void CreateOrUpdate(const QString& pid, const Json& participantprogressrecord, APIDelegate callback);
    void Read(const QString& pid, APIDelegate callback);
};

} // namespace API
