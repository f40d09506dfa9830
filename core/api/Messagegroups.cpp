#include "core/api/Messagegroups.h"

namespace API {

void Messagegroups::CreateOrUpdate(const QString& sid, const QString& gid, const Json& messagegroup,
                                   APIDelegate callback) {
    Call(As::Researcher, "PUT", "/studies/{0}/messagegroups/{1}", {sid, gid}, callback,
         {{"messagegroup", messagegroup}});
}

void Messagegroups::Read(const QString& sid, const QString& gid, APIDelegate callback) {
    Call(As::Researcher, "GET", "/studies/{0}/messagegroups/{1}", {sid, gid}, callback);
}

void Messagegroups::Remove(const QString& sid, const QString& gid, APIDelegate callback) {
    Call(As::Researcher, "DELETE", "/studies/{0}/messagegroups/{1}", {sid, gid}, callback);
}

void Messagegroups::ReadMessageGroupsInStudy(const QString& sid, APIDelegate callback) {
    Call(As::Researcher, "GET", "/studies/{0}/messagegroups", {sid}, callback);
}

void Messagegroups::ReadMessageGroupForParticipantWithSidAndPid(const QString& sid, const QString& pid,
                                                                APIDelegate callback) {
    Call(As::Researcher, "GET", "/studies/{0}/participants/{1}/messagegroup", {sid, pid}, callback);
}

void Messagegroups::ReadMessageGroupForParticipantWithPid(const QString& pid, APIDelegate callback) {
    Call(As::Sync, "GET", "/participants/{0}/messagegroup", {pid}, callback);
}

void Messagegroups::ReadProgressReportsOfGroupForParticipant(const QString& pid, APIDelegate callback) {
    Call(As::Sync, "GET", "/participants/{0}/messagegroup/progressrecords", {pid}, callback);
}

} // namespace API
