#pragma once

#include "tools/devbackend/TeamService.h"

namespace DevBackend {

/// Each team's post board: topics, posts, likes and reports.
class BoardService {
public:
    BoardService(const Options& options, Database& database, const RosterService& roster,
                 const TeamService& teams)
        : options(options), database(database), roster(roster), teams(teams) {}

    void AddRoutes(Router& router);

    /// The board that the participant is on: its "sid_gid" and its "topics".
    Json BoardOf(const QString& pid) const;
    /// Puts `message` on its author's board.
    void AddPost(const QString& topic, const Json& message);
    std::vector<Json> Reports() const { return database.List("report"); }

private:
    Json Read(const Call& call) const { return BoardOf(call[1]); }
    Json Post(const Call& call);
    Json ToggleLike(const Call& call);
    Json Report(const Call& call);

    /// The board that the call names. Refuses unless the participant is on it.
    Json BoardFor(const Call& call, const QString& pid) const;

    const Options& options;
    Database& database;
    const RosterService& roster;
    const TeamService& teams;
};

} // namespace DevBackend
