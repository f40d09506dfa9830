#pragma once

#include "platform/records/Record.h"

namespace Model {

struct Participant;

/// The part of a participant that the app itself changes.
struct ParticipantUpdate {
    static constexpr auto RecordName = "Model.ParticipantUpdate";
    void Fields(Records::FieldList& field);

    ParticipantUpdate() = default;
    explicit ParticipantUpdate(const Participant& participant);

    QString pid;
    QString sid;
    bool hasBio = false;
    QString displayName;
    bool hasAccessedSettings = false;
    QString lastLogoutTime;
};

} // namespace Model
