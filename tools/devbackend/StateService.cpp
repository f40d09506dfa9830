/*
 * Logs participants in and out on a device, stores their progress and bio, and gives access to
 * their data files. Login and a researcher's download both end in HandOver, which ties the record
 * to one device until LogOut clears it. Progress and bio are documents of their own under the
 * participant's id, so saving them leaves the participant's record alone. The contents of data
 * files do not pass through these calls, which hand out signed URLs instead.
 */
#include "tools/devbackend/StateService.h"

#include "tools/devbackend/Documents.h"
#include "tools/devbackend/Refusal.h"

namespace DevBackend {

void StateService::AddRoutes(Router& router) {
    using Self = StateService;
    using enum Login;
    router.Add({
        {"POST", "/participants/login", Sync, std::bind_front(&Self::LogIn, this)},
        {"GET", "/participants/*/logout", Sync, std::bind_front(&Self::LogOut, this)},
        {"GET", "/participants/*/study", Sync, std::bind_front(&Self::ReadStudy, this)},
        {"POST", "/participants/*/saveParticipantState", Sync, std::bind_front(&Self::SaveState, this)},
        {"GET", "/participantprogressrecords/*", Sync, std::bind_front(&Self::ReadProgress, this)},
        {"GET", "/participants/*/downloadToDevice/*", Researcher, std::bind_front(&Self::Download, this)},
        {"GET", "/participants/*/s3SignedUrls", Researcher, std::bind_front(&Self::ListFiles, this)},
        {"GET", "/participants/*/s3Delete", Researcher, std::bind_front(&Self::DeleteFiles, this)},
    });
}

// The empty record is made for the answer and not stored, so reading changes nothing.
Json StateService::ProgressOf(const QString& pid) const {
    return database.Find("progress", pid).value_or(Json{{"pid", pid}, {"items", Json::array()}});
}

// Replaces the whole list and merges nothing, so the caller must send all items, not just the new
// ones.
void StateService::SaveProgress(const QString& pid, const Json& items) {
    Require(items.is_array());
    Json progress = ProgressOf(pid);
    progress["items"] = items;
    Stamp(progress);
    database.Put("progress", pid, progress);
}

Json StateService::LogIn(const Call& call) {
    // The id may be typed in any case; the password is taken as it is.
    const auto participant = database.Find("participant", Text(call.body, "pid").toLower());
    // An unknown id and a wrong password get the same refusal, so the answer does not tell which
    // it was. The cipher texts are compared, so encipher must give the same output for the same
    // input.
    Require(participant && SameSecret(Text(*participant, "vid"), options.encipher(Text(call.body, "pass"))),
            Refusals::WrongLogin);
    return HandOver(*participant, Text(call.body, "did"));
}

Json StateService::LogOut(const Call& call) {
    Json participant = roster.Get(call[0]);
    // An empty device is what HandOver takes as free.
    participant["device"] = "";
    roster.Save(participant);
    return Done();
}

// Needs no password but access to the study. The lock holds here as well: a participant on another
// device is refused until logged out.
Json StateService::Download(const Call& call) {
    return HandOver(roster.GetFor(call, call[0]), call[1]);
}

Json StateService::ReadStudy(const Call& call) const {
    roster.Get(call[0]);
    return studies.Get(RosterService::SidOf(call[0]));
}

Json StateService::ReadProgress(const Call& call) const {
    // Without this, an unknown id would get an empty record instead of a refusal.
    roster.Get(call[0]);
    return ProgressOf(call[0]);
}

Json StateService::SaveState(const Call& call) {
    const QString& pid = call[0];
    roster.Get(pid);
    SaveProgress(pid, call.body.at("participantProgressRecord").at("items"));
    // An empty bio means that there is nothing to change, and the stored one stays.
    if (const Json& bio = call.body.at("participantBio"); !bio.empty())
        SaveBio(pid, bio);

    QStringList urls;
    // The URLs come in the order of the names sent, which is how a device can pair them.
    for (const QString& name : call.body.at("filesToUploadToS3").get<std::vector<QString>>())
        urls << files.SignedUrl("PUT", pid, name);
    return {{"urls", urls}};
}

Json StateService::ListFiles(const Call& call) const {
    // Refuses callers from outside the study before any URL is signed.
    roster.GetFor(call, call[0]);
    QStringList urls;
    for (const QString& name : files.Names(call[0]))
        urls << files.SignedUrl("GET", call[0], name);
    return {{"urls", urls}};
}

Json StateService::DeleteFiles(const Call& call) const {
    roster.GetFor(call, call[0]);
    files.RemoveAll(call[0]);
    return Done();
}

Json StateService::HandOver(Json participant, const QString& device) {
    const QString holder = Text(participant, "device");
    // The same device may log in again. With "d1" as holder, "d1" passes and "d2" is refused.
    Require(holder.isEmpty() || holder == device, Refusals::Locked);
    participant["device"] = device;
    // Saved before the answer is built, so the returned participant has the new device and the key
    // derived from it.
    roster.Save(participant);

    const QString pid = Text(participant, "pid");
    return {{"participant", participant},
            {"participantprogressrecord", ProgressOf(pid)},
            {"study", studies.Get(RosterService::SidOf(pid))}};
}

void StateService::SaveBio(const QString& pid, const Json& sent) {
    Json bio = database.Find("bio", pid).value_or(Json{{"pid", pid}});
    // All of these fields are written each time: one that was not sent becomes empty text and does
    // not keep its old value. Other fields in the bio sent are ignored.
    for (const char* key : {"firstName", "lastName", "dob", "email", "phone"})
        bio[key] = sent.value(key, Json(""));
    Stamp(bio);
    database.Put("bio", pid, bio);
}

} // namespace DevBackend
