/*
 * Groups a study's participants into teams, whose members can read each other's progress and
 * display names. TeamOf has an answer for everyone: who is in no stored team counts as a team of
 * one, so the reading calls need no special case. Save relies on the same answer to keep each
 * participant in one team at most. Display names are documents of their own, with a copy in the
 * participant's record.
 */
#include "tools/devbackend/TeamService.h"

#include "tools/devbackend/Documents.h"
#include "tools/devbackend/Refusal.h"

namespace DevBackend {
namespace {

Json Team(const QString& sid, const QString& gid, const QStringList& pids) {
    return {{"gid", gid}, {"sid", sid}, {"pids", SetOf(pids)}};
}

} // namespace

void TeamService::AddRoutes(Router& router) {
    using Self = TeamService;
    using enum Login;
    router.Add({
        {"GET", "/studies/*/messagegroups", Researcher, std::bind_front(&Self::List, this)},
        {"PUT", "/studies/*/messagegroups/*", Researcher, std::bind_front(&Self::Put, this)},
        {"DELETE", "/studies/*/messagegroups/*", Researcher, std::bind_front(&Self::Remove, this)},
        {"GET", "/participants/*/messagegroup/progressrecords", Sync,
         std::bind_front(&Self::ReadProgress, this)},
        {"PUT", "/participants/*/displayname/*", Sync, std::bind_front(&Self::PutDisplayName, this)},
        {"GET", "/participants/*/displaynamesForTeamWithMemberPid", Sync,
         std::bind_front(&Self::ReadDisplayNames, this)},
    });
}

Json TeamService::TeamOf(const QString& pid) const {
    const QString sid = RosterService::SidOf(pid);
    for (const Json& team : database.List("team", sid)) {
        if (ValuesOf(team["pids"]).contains(pid))
            return team;
    }
    // Made up for the answer and not stored. Its id is the participant's own, by which Save
    // recognizes someone who is free.
    return Team(sid, pid, {pid});
}

// Replaces the team's whole member list. Everyone is checked before the write, so a refusal leaves
// the stored team as it was.
Json TeamService::Save(const QString& sid, const QString& gid, const QStringList& pids) {
    for (const QString& pid : pids) {
        Require(RosterService::SidOf(pid) == sid, Refusals::UnknownParticipant);
        roster.Get(pid);
        const QString current = Text(TeamOf(pid), "gid");
        // Passes those already in this team and those in none. Members of another team must leave
        // it first.
        Require(current == gid || current == pid, Refusals::InAnotherTeam);
    }
    const Json team = Team(sid, gid, pids);
    // The study is part of the key, so two studies can use the same team id. The last argument
    // lets TeamOf and List fetch the teams of one study.
    database.Put("team", sid + '_' + gid, team, sid);
    return team;
}

void TeamService::SetDisplayName(const QString& pid, const QString& name) {
    Require(Matches(name, "[a-zA-Z0-9]{1,20}"));
    // Read before anything is written, so an unknown participant leaves no name behind.
    Json participant = roster.Get(pid);
    const QString folded = name.toLower();
    // Names are compared in lower case, so "Anna" blocks "anna" for others. The holder's own entry
    // passes, which allows a change from one to the other.
    for (const Json& holder : database.List("displayName", folded))
        Require(Text(holder, "pid") == pid, Refusals::NameTaken);

    // Stored under the participant's id, so a new name replaces the old one and frees it for
    // others.
    database.Put("displayName", pid, {{"pid", pid}, {"displayName", name}, {"displayNameLowerCase", folded}},
                 folded);
    participant["displayName"] = name;
    roster.Save(participant);
}

Json TeamService::List(const Call& call) const {
    studies.GetFor(call, call[0]);
    return database.List("team", call[0]);
}

Json TeamService::Put(const Call& call) {
    studies.GetFor(call, call[0]);
    Require(Matches(call[1], "[^@]+")); // or it could pass for a team of one
    return Save(call[0], call[1], ValuesOf(call.body.at("messagegroup").at("pids")));
}

Json TeamService::Remove(const Call& call) {
    studies.GetFor(call, call[0]);
    // The members' own records do not mention the team, so they need no change: TeamOf then finds
    // each of them alone.
    database.Remove("team", call[0] + '_' + call[1]);
    return Done();
}

Json TeamService::ReadProgress(const Call& call) const {
    Json records = Json::array();
    // The participant is among the members, and those who have not uploaded yet appear with an
    // empty record.
    for (const QString& pid : MembersWith(call[0]))
        records.push_back(states.ProgressOf(pid));
    return records;
}

Json TeamService::PutDisplayName(const Call& call) {
    SetDisplayName(call[0], call[1]);
    return Done();
}

Json TeamService::ReadDisplayNames(const Call& call) const {
    Json entries = Json::array();
    for (const QString& pid : MembersWith(call[0])) {
        // Members without a display name are left out, so the answer can be shorter than the team.
        if (const auto entry = database.Find("displayName", pid))
            entries.push_back(*entry);
    }
    return entries;
}

QStringList TeamService::MembersWith(const QString& pid) const {
    // Needed because TeamOf would give an unknown participant a team of one.
    roster.Get(pid);
    return ValuesOf(TeamOf(pid)["pids"]);
}

} // namespace DevBackend
