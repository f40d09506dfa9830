#pragma once

#include "core/api/Base.h"

namespace API {

/// Participants' biographies.
class Participantbios : public Base {
    Q_OBJECT
    QML_ELEMENT
public:
    Participantbios() : Base("participantbiosUrl") {}

    void Create(const Json& participantbio, APIDelegate callback);
    void Read(const QString& pid, APIDelegate callback);
    void UpdateItem(const QString& pid, const Json& participantbio, APIDelegate callback);
    void List(const QString& sid, const QString& site, APIDelegate callback);
};

} // namespace API
