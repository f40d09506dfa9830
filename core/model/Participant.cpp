/*
 * Turns backend answers about participants into records, lists, counts and upload addresses, and
 * lists the fields that a participant is stored with. Some answers are the bare value, others wrap
 * it in a member that is unwrapped first. The two serialization hooks belong together: one pads
 * empty texts, the other trims them again.
 */
#include "core/model/Participant.h"

#include "core/model/Study.h"
#include "core/util/MathUtils.h"
#include "platform/records/RecordJson.h"

using Records::FromJson;
using Records::Member;

namespace Model {

Participant::Participant(QString pid, QString vid, bool hasBio)
    : pid(std::move(pid)), vid(std::move(vid)), hasBio(hasBio) {}

void Participant::Fields(Records::FieldList& field) {
    field("pid", pid);
    field("vid", vid);
    field("scheduleId", scheduleId);
    field("device", device);
    field("hasBio", hasBio);
    field("family", family);
    field("relationship", relationship);
    field("sidSite", sidSite);
    field("sidSiteDevice", sidSiteDevice);
    field("pidIndex", pidIndex);
    field("createdAt", createdAt);
    field("updatedAt", updatedAt);
    field("version", version);
    field("displayName", displayName);
    field("lastLogoutTime", lastLogoutTime);
    field("hasAccessedSettings", hasAccessedSettings);
    field("notifications", notifications);
}

void Participant::OnBeforeSerialize() {
    if (device.isEmpty())
        device = " ";
    if (relationship.isEmpty())
        relationship = " ";
}

// Undoes the padding of `OnBeforeSerialize`, so " " becomes "" again. Blanks around a real value
// are dropped as well.
void Participant::OnAfterDeserialize() {
    device = device.trimmed();
    relationship = relationship.trimmed();
}

QString Participant::sid() const {
    // Without this check `section` would return an empty study id instead of failing.
    if (!pid.contains('@'))
        throw Error(Format("The participant id \"{0}\" names no study.", pid));
    // Sections count from 0, so "ann@s1" gives "s1". A second "@" ends the id: "ann@s1@x" gives
    // "s1" too.
    return pid.section('@', 1, 1);
}

std::shared_ptr<Participant> Participant::ParseReadResponse(const Json& answer) {
    return FromJson<std::shared_ptr<Participant>>(answer);
}

// The login answer holds the participant under a member, whereas `ParseReadResponse` expects the
// bare record.
std::shared_ptr<Participant> Participant::ParseLoginResponse(const Json& answer) {
    return ParseReadResponse(Member(answer, "participant"));
}

QList<std::shared_ptr<Participant>> Participant::ParseListResponse(const Json& answer) {
    return FromJson<QList<std::shared_ptr<Participant>>>(answer);
}

QStringList Participant::ParseExistResponse(const Json& answer) {
    return FromJson<QStringList>(answer);
}

int Participant::ParseCountResponse(const Json& answer) {
    const double count = FromJson<QString>(Member(answer, "participantCount")).toDouble();
    // A fraction counts as a whole participant: "2.2" is raised to 3 before the conversion to int.
    return MathUtils::RoundToInt(std::ceil(count));
}

std::shared_ptr<Study> Participant::ParseReadStudyResponse(const Json& answer) {
    return Study::ParseReadResponse(answer);
}

QStringList Participant::ParseReadS3SignedUrlsResponse(const Json& answer) {
    return FromJson<QStringList>(Member(answer, "urls"));
}

QStringList Participant::ParseSaveParticipantStateResponse(const Json& answer) {
    return FromJson<QStringList>(Member(answer, "urls"));
}

} // namespace Model
