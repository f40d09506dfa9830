#include "core/api/Displaynames.h"

namespace API {

void Displaynames::Create(const QString& pid, const QString& displayname, APIDelegate callback) {
    Call(As::Sync, "PUT", "/participants/{0}/displayname/{1}", {pid, displayname}, callback);
}

void Displaynames::Read(const QString& pid, APIDelegate callback) {
    Call(As::Sync, "GET", "/participants/{0}/displayname", {pid}, callback);
}

void Displaynames::Remove(const QString& pid, APIDelegate callback) {
    Call(As::Sync, "DELETE", "/participants/{0}/displayname", {pid}, callback);
}

void Displaynames::ReadParticipantForDisplayName(const QString& displayname, APIDelegate callback) {
    Call(As::Sync, "GET", "/participants/all/displayname/{0}", {displayname}, callback);
}

void Displaynames::IsDisplayNameTaken(const QString& pid, const QString& displayname, APIDelegate callback) {
    Call(As::Sync, "GET", "/participants/{0}/displayname/{1}/isDisplayNameTaken", {pid, displayname},
         callback);
}

void Displaynames::ReadDisplayNamesForTeamWithMemberPid(const QString& pid, APIDelegate callback) {
    Call(As::Sync, "GET", "/participants/{0}/displaynamesForTeamWithMemberPid", {pid}, callback);
}

} // namespace API
