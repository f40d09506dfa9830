#pragma once

#include "tools/devbackend/AccountService.h"

namespace DevBackend {

/// Studies, with their researchers and sites.
class StudyService {
public:
    StudyService(Database& database, const AccountService& accounts)
        : database(database), accounts(accounts) {}

    void AddRoutes(Router& router);

    Json Get(const QString& sid) const;
    /// Refuses unless the caller is one of the study's researchers.
    Json GetFor(const Call& call, const QString& sid) const;
    Json Create(const QString& sid, const Json& schedules, const QString& rid);
    bool HasSite(const QString& sid, const QString& site) const;
    /// Returns all of the study's sites.
    Json AddSite(const QString& sid, const QString& site);

private:
    Json Post(const Call& call);
    Json Read(const Call& call) const { return GetFor(call, call[0]); }
    Json Update(const Call& call);
    Json Exists(const Call& call) const;
    Json ListOwn(const Call& call) const;
    Json AddResearcher(const Call& call);
    Json RemoveResearcher(const Call& call);
    Json PostSite(const Call& call);

    Json Save(Json study);

    Database& database;
    const AccountService& accounts;
};

} // namespace DevBackend
