#pragma once

#include "core/api/Base.h"

namespace API {

/// The teams of a study.
class Messagegroups : public Base {
    Q_OBJECT
    QML_ELEMENT
public:
    Messagegroups() : Base("messagegroupsUrl") {}

    void CreateOrUpdate(const QString& sid, const QString& gid, const Json& messagegroup,
                        APIDelegate callback);
    void Read(const QString& sid, const QString& gid, APIDelegate callback);
    void Remove(const QString& sid, const QString& gid, APIDelegate callback);
    void ReadMessageGroupsInStudy(const QString& sid, APIDelegate callback);
    void ReadMessageGroupForParticipantWithSidAndPid(const QString& sid, const QString& pid,
                                                     APIDelegate callback);
    void ReadMessageGroupForParticipantWithPid(const QString& pid, APIDelegate callback);
    void ReadProgressReportsOfGroupForParticipant(const QString& pid, APIDelegate callback);
};

} // namespace API
