#pragma once

#include "core/api/Base.h"

namespace API {

/// The names under which participants appear to their teams.
class Displaynames : public Base {
    Q_OBJECT
    QML_ELEMENT
public:
    Displaynames() : Base("displaynamesUrl") {}

    void Create(const QString& pid, const QString& displayname, APIDelegate callback);
    void Read(const QString& pid, APIDelegate callback);
    void Remove(const QString& pid, APIDelegate callback);
    void ReadParticipantForDisplayName(const QString& displayname, APIDelegate callback);
    void IsDisplayNameTaken(const QString& pid, const QString& displayname, APIDelegate callback);
    void ReadDisplayNamesForTeamWithMemberPid(const QString& pid, APIDelegate callback);
};

} // namespace API
