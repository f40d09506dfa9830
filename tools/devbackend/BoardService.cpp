/*
 * Keeps one JSON document per team, holding all topics with their posts. Each change reads the
 * whole board, edits the copy in memory and puts it back, so an edit without the final Put is
 * lost. Calls that name a board go through BoardFor, which checks that the acting participant
 * belongs to it. Reports are kept apart, as documents of their own.
 */
#include "tools/devbackend/BoardService.h"

#include "tools/devbackend/Documents.h"
#include "tools/devbackend/Refusal.h"

namespace DevBackend {
namespace {

/// By id alone: a report names its topic by the title shown, not by its key.
Json& PostOn(Json& board, const QString& id) {
    // The result refers into the caller's board, so changing the post changes that copy. It stays
    // valid only while the arrays around it do not grow.
    for (Json& topic : board["topics"]) {
        for (Json& post : topic["messages"]) {
            if (Text(post, "id") == id)
                return post;
        }
    }
    throw Refusals::UnknownPost;
}

Json& TopicOn(Json& board, const QString& key) {
    Json& topics = board["topics"];
    for (Json& topic : topics) {
        if (Text(topic, "topic") == key)
            return topic;
    }
    // An unknown key starts a new topic, so the first post needs no earlier set-up. A misspelt key
    // therefore gives a new topic, not an error.
    topics.push_back({{"sid_gid", board["sid_gid"]}, {"topic", key}, {"messages", Json::array()}});
    return topics.back();
}

} // namespace

void BoardService::AddRoutes(Router& router) {
    using Self = BoardService;
    const QString messages = "/messagegrouptopics/*/topics/*/messages";
    router.Add({
        {"GET", "/studies/*/participants/*/messagegrouptopics", Login::Sync,
         std::bind_front(&Self::Read, this)},
        {"POST", messages, Login::Sync, std::bind_front(&Self::Post, this)},
        {"POST", messages + "/*", Login::Sync, std::bind_front(&Self::Report, this)},
        {"GET", messages + "/*/likedBy/*/toggle", Login::Sync, std::bind_front(&Self::ToggleLike, this)},
    });
}

Json BoardService::BoardOf(const QString& pid) const {
    // The demo participant is not looked up in the roster.
    if (pid != options.demoPid)
        roster.Get(pid);
    const Json team = teams.TeamOf(pid);
    const QString key = Text(team, "sid") + '_' + Text(team, "gid");
    // Team "s1", "g2" has the board "s1_g2". A team without one gets an empty board that is not
    // stored until something is put on it, so reading never writes.
    return database.Find("board", key).value_or(Json{{"sid_gid", key}, {"topics", Json::array()}});
}

void BoardService::AddPost(const QString& topic, const Json& message) {
    Json post{{"readBy", SetOf({})}, {"likedBy", SetOf({})}};
    // Copies just these four texts: extra fields in the message are dropped, and a missing one
    // throws before the board is touched.
    for (const char* key : {"id", "date", "pid", "response"})
        post[key] = Text(message, key);
    Json board = BoardOf(Text(post, "pid"));
    TopicOn(board, topic)["messages"].push_back(post);
    database.Put("board", Text(board, "sid_gid"), board);
}

Json BoardService::Post(const Call& call) {
    const Json& message = call.body.at("message");
    // Called for its check alone; AddPost reads the board again.
    BoardFor(call, Text(message, "pid"));
    AddPost(call[1], message);
    return Done();
}

Json BoardService::ToggleLike(const Call& call) {
    const QString& pid = call[3];
    Json board = BoardFor(call, pid);
    Json& likedBy = PostOn(board, call[2])["likedBy"];
    QStringList pids = ValuesOf(likedBy);
    // removeOne returns false when the participant was not in the list, and that is the case in
    // which to add them. With p1 and p2 in it, a toggle by p1 leaves p2, and the next gives p2,
    // p1.
    if (!pids.removeOne(pid))
        pids << pid;
    likedBy = SetOf(pids);
    database.Put("board", call[0], board);
    return Done();
}

Json BoardService::Report(const Call& call) {
    const Json& report = call.body.at("messageReport");
    Json board = BoardFor(call, Text(report, "reportedBy"));
    // The post itself is not needed, but an unknown id throws here and no report is stored.
    PostOn(board, call[2]);
    // Ids count up from "0". This works as long as reports are never removed: after a removal the
    // count would repeat an id, and Put would overwrite that report.
    database.Put("report", QString::number(Reports().size()), report);
    return Done();
}

Json BoardService::BoardFor(const Call& call, const QString& pid) const {
    Json board = BoardOf(pid);
    // Compares the board in the URL with the participant's own, so nobody can act on another
    // team's board by naming it.
    Require(Text(board, "sid_gid") == call[0], Refusals::NotOnBoard);
    return board;
}

} // namespace DevBackend
