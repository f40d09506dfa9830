/*
 * Copies from a participant the few fields that an update sends.
 */
#include "core/model/ParticipantUpdate.h"

#include "core/model/Participant.h"

namespace Model {

// `sid()` throws when the participant id has no "@", so no update can be built from such a
// participant.
ParticipantUpdate::ParticipantUpdate(const Participant& participant)
    : pid(participant.pid), sid(participant.sid()), hasBio(participant.hasBio),
      displayName(participant.displayName), hasAccessedSettings(participant.hasAccessedSettings),
      lastLogoutTime(participant.lastLogoutTime) {}

void ParticipantUpdate::Fields(Records::FieldList& field) {
    field("pid", pid);
    field("sid", sid);
    field("hasBio", hasBio);
    field("displayName", displayName);
    field("hasAccessedSettings", hasAccessedSettings);
    field("lastLogoutTime", lastLogoutTime);
}

} // namespace Model
