#include "core/api/Messagegrouptopics.h"

namespace API {

void Messagegrouptopics::Create(const QString& sid_gid, const QString& topic, const Json& messagegrouptopic,
                                APIDelegate callback) {
    Call(As::Sync, "PUT", "/messagegrouptopics/{0}/topics/{1}", {sid_gid, topic}, callback,
         {{"messagegrouptopic", messagegrouptopic}});
}

void Messagegrouptopics::Read(const QString& sid_gid, const QString& topic, APIDelegate callback) {
    Call(As::Sync, "GET", "/messagegrouptopics/{0}/topics/{1}", {sid_gid, topic}, callback);
}

void Messagegrouptopics::Remove(const QString& sid_gid, const QString& topic, APIDelegate callback) {
    Call(As::Sync, "DELETE", "/messagegrouptopics/{0}/topics/{1}", {sid_gid, topic}, callback);
}

void Messagegrouptopics::CreateMessage(const QString& sid_gid, const QString& topic, const Json& message,
                                       APIDelegate callback) {
    Call(As::Sync, "POST", "/messagegrouptopics/{0}/topics/{1}/messages", {sid_gid, topic}, callback,
         {{"message", message}});
}

void Messagegrouptopics::ReadTopicsForParticipant(const QString& sid, const QString& pid,
                                                  APIDelegate callback) {
    Call(As::Sync, "GET", "/studies/{0}/participants/{1}/messagegrouptopics", {sid, pid}, callback);
}

void Messagegrouptopics::MarkAsRead(const QString& sid_gid, const QString& topic, const QString& messageid,
                                    const QString& pid, APIDelegate callback) {
    Call(As::Sync, "GET", "/messagegrouptopics/{0}/topics/{1}/messages/{2}/readby/{3}",
         {sid_gid, topic, messageid, pid}, callback);
}

void Messagegrouptopics::ReportMessage(const QString& sid_gid, const QString& topic, const QString& messageid,
                                       const Json& messageReport, APIDelegate callback) {
    Call(As::Sync, "POST", "/messagegrouptopics/{0}/topics/{1}/messages/{2}",
         {sid_gid, QUrl::fromPercentEncoding(topic.toUtf8()), messageid}, callback,
         {{"messageReport", messageReport}});
}

void Messagegrouptopics::ToggleLikedBy(const QString& sid_gid, const QString& topic, const QString& messageid,
                                       const QString& pid, APIDelegate callback) {
    Call(As::Sync, "GET", "/messagegrouptopics/{0}/topics/{1}/messages/{2}/likedBy/{3}/toggle",
         {sid_gid, topic, messageid, pid}, callback);
}

} // namespace API
