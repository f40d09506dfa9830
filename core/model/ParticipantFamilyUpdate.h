#pragma once

#include "platform/records/Record.h"

namespace Model {

/// A researcher's change of a participant's family group.
struct ParticipantFamilyUpdate {
    static constexpr auto RecordName = "Model.ParticipantFamilyUpdate";
    void Fields(Records::FieldList& field) {
        field("pid", pid);
        field("sid", sid);
        field("family", family);
        field("relationship", relationship);
    }
    /// The backend's store refuses empty texts.
    void OnBeforeSerialize() {
        if (relationship.isEmpty())
            relationship = " ";
    }
    void OnAfterDeserialize() { relationship = relationship.trimmed(); }

    QString pid;
    QString sid;
    int family = -1;
    QString relationship;
};

} // namespace Model
