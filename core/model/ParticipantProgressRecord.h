/*
 * Declares a participant's progress: the finished blocks in the order of their completion,
 * together with the participant's id and the record's version and time stamps.
 */
#pragma once

#include "core/model/ParticipantProgressBlockEndItem.h"
#include "platform/base/Json.h"

namespace Model {

/// All that a participant has finished.
struct ParticipantProgressRecord {
    static constexpr auto RecordName = "Model.ParticipantProgressRecord";
    void Fields(Records::FieldList& field);

    static ParticipantProgressRecord ParseReadResponse(const Json& answer);

    QString pid;
    BlockEndItems items;
    QString version;
    QString createdAt;
    QString updatedAt;
};

} // namespace Model
