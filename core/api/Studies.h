#pragma once

#include "core/api/Base.h"

namespace API {

/// Studies, with their researchers and sites.
class Studies : public Base {
    Q_OBJECT
    QML_ELEMENT
public:
    Studies() : Base("studiesUrl") {}

    void Create(const Json& study, APIDelegate callback);
    void Read(const QString& sid, APIDelegate callback);
    /// Takes a `StudyUpdate`.
    void UpdateItem(const QString& sid, const Json& study, APIDelegate callback);
    void AddResearcher(const QString& sid, const QString& rid, APIDelegate callback);
    void DeleteResearcher(const QString& sid, const QString& rid, APIDelegate callback);
    /// Answers all of the study's sites.
    void CreateSite(const QString& sid, const QString& siteid, APIDelegate callback);
    void ReadSites(const QString& sid, APIDelegate callback);
    void Exists(const QString& sid, APIDelegate callback);
};

} // namespace API
