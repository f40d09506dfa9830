#include "core/api/Participants.h"

namespace API {

void Participants::Create(const Json& participant, APIDelegate callback) {
    Call(As::Researcher, "POST", "/participants", {}, callback, {{"participant", participant}});
}

void Participants::Read(const QString& pid, APIDelegate callback) {
    Call(As::Researcher, "GET", "/participants/{0}", {pid}, callback);
}

void Participants::UpdateItem(const QString& pid, const Json& participant, APIDelegate callback) {
    Call(As::Sync, "PUT", "/participants/{0}", {pid}, callback, {{"participant", participant}});
}

void Participants::Count(const QString& sid, const QString& site, APIDelegate callback) {
    Call(As::Researcher, "GET", "/studies/{0}/site/{1}/participants/count", {sid, site}, callback);
}

void Participants::List(const QString& sid, const QString& site, const QString& startAt, const QString& limit,
                        APIDelegate callback) {
    Call(As::Researcher, "GET", "/studies/{0}/site/{1}/participants/startAt/{2}/limit/{3}",
         {sid, site, startAt, limit}, callback);
}

void Participants::Generate(const QString& sid, const QString& site, const QString& n, APIDelegate callback) {
    Call(As::Researcher, "GET", "/studies/{0}/site/{1}/participants/gen/{2}", {sid, site, n}, callback);
}

void Participants::Signup(const QString& sid, const QString& pass, APIDelegate callback) {
    Call(As::Sync, "POST", "/participants/signup", {}, callback, {{"sid", sid}, {"pass", pass}});
}

void Participants::DeletePidFromS3(const QString& pid, APIDelegate callback) {
    Call(As::Researcher, "GET", "/participants/{0}/s3Delete", {pid}, callback);
}

void Participants::ReadS3SignedUrls(const QString& pid, APIDelegate callback) {
    Call(As::Researcher, "GET", "/participants/{0}/s3SignedUrls", {pid}, callback);
}

void Participants::ReadParticipantStateAndLockToDevice(const QString& pid, const QString& did,
                                                       APIDelegate callback) {
    Call(As::Researcher, "GET", "/participants/{0}/downloadToDevice/{1}", {pid, did}, callback);
}

void Participants::ReadStudy(const QString& pid, APIDelegate callback) {
    Call(As::Sync, "GET", "/participants/{0}/study", {pid}, callback);
}

void Participants::Login(const QString& pid, const QString& pass, const QString& did, APIDelegate callback) {
    Call(As::Sync, "POST", "/participants/login", {}, callback, {{"pid", pid}, {"pass", pass}, {"did", did}});
}

void Participants::SaveParticipantState(const QString& pid, const Json& participantProgressRecord,
                                        const Json& participantBio, const Json& filesToUploadToS3,
                                        APIDelegate callback) {
    Call(As::Sync, "POST", "/participants/{0}/saveParticipantState", {pid}, callback,
         {{"participantProgressRecord", participantProgressRecord},
          {"participantBio", participantBio},
          {"filesToUploadToS3", filesToUploadToS3}});
}

void Participants::Logout(const QString& pid, APIDelegate callback) {
    Call(As::Sync, "GET", "/participants/{0}/logout", {pid}, callback);
}

void Participants::Exist(const QString& pids, APIDelegate callback) {
    Call(As::Researcher, "GET", "/participants/exist/{0}", {pids}, callback);
}

} // namespace API
