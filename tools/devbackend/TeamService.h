#pragma once

#include "tools/devbackend/StateService.h"

namespace DevBackend {

/// Teams, and what their members see of each other: display names and progress.
class TeamService {
public:
    TeamService(Database& database, const StudyService& studies, RosterService& roster,
                const StateService& states)
        : database(database), studies(studies), roster(roster), states(states) {}

    void AddRoutes(Router& router);

    /// A participant in no team is a team of one, whose id is their own.
    Json TeamOf(const QString& pid) const;
    Json Save(const QString& sid, const QString& gid, const QStringList& pids);
    void SetDisplayName(const QString& pid, const QString& name);

private:
    Json List(const Call& call) const;
    Json Put(const Call& call);
    Json Remove(const Call& call);
    Json ReadProgress(const Call& call) const;
    Json PutDisplayName(const Call& call);
    Json ReadDisplayNames(const Call& call) const;

    QStringList MembersWith(const QString& pid) const;

    Database& database;
    const StudyService& studies;
    RosterService& roster;
    const StateService& states;
};

} // namespace DevBackend
