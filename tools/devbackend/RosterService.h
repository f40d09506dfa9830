#pragma once

#include "tools/devbackend/StudyService.h"

namespace DevBackend {

/// Who takes part: the logins of each site, and their records.
class RosterService {
public:
    RosterService(const Options& options, Database& database, StudyService& studies)
        : options(options), database(database), studies(studies) {}

    void AddRoutes(Router& router);

    static QString SidOf(const QString& pid) { return pid.section('@', 1, 1); }
    Json Get(const QString& pid) const;
    /// Refuses unless the caller is a researcher of the participant's study.
    Json GetFor(const Call& call, const QString& pid) const;
    void Save(Json& participant);
    /// Makes the site's next login, and the site if need be. Returns the new id.
    QString AddLogin(const QString& sid, const QString& site, const QString& password);

private:
    Json SignUp(const Call& call);
    Json Generate(const Call& call);
    Json Count(const Call& call) const;
    Json List(const Call& call) const;
    Json ListBios(const Call& call) const;
    Json Exist(const Call& call) const;
    Json Update(const Call& call);

    /// The participants of the study and site that are the call's first two arguments.
    std::vector<Json> AtSite(const Call& call) const;

    const Options& options;
    Database& database;
    StudyService& studies;
};

} // namespace DevBackend
