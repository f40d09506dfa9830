/*
 * Reads a participant's progress and lists its stored fields; the finished blocks in `items` are
 * converted by their own `Fields`.
 */
#include "core/model/ParticipantProgressRecord.h"

#include "platform/records/RecordJson.h"

namespace Model {

void ParticipantProgressRecord::Fields(Records::FieldList& field) {
    field("pid", pid);
    field("items", items);
    field("version", version);
    field("createdAt", createdAt);
    field("updatedAt", updatedAt);
}

ParticipantProgressRecord ParticipantProgressRecord::ParseReadResponse(const Json& answer) {
    return Records::FromJson<ParticipantProgressRecord>(answer);
}

} // namespace Model
