/*
 * Declares a team and the list of teams. A team announces its changes through `OnValueChange`, and
 * a list that holds it passes them on through its own `OnChange`. The static readers build both
 * from backend answers.
 */
#pragma once

#include "core/model/ObservableList.h"
#include "core/model/ParticipantProgressRecord.h"
#include "core/model/StringSet.h"

namespace Model {

// Declared ahead because `MessageGroup` returns a pointer to the list, whose base in turn takes
// `MessageGroup` as its item type.
struct MessageGroupList;

/// A team of participants.
struct MessageGroup : Observable<MessageGroup> {
    static constexpr auto RecordName = "Model.MessageGroup";
    void Fields(Records::FieldList& field);

    MessageGroup() = default;
    MessageGroup(QString gid, QString sid, const QStringList& pids = {});

    /// The JSON form.
    QString ToString() const;

    static std::shared_ptr<MessageGroup> ParseReadResponse(const Json& answer);
    static std::shared_ptr<MessageGroup>
    ParseReadMessageGroupForParticipantWithPidResponse(const Json& answer);
    static std::shared_ptr<MessageGroup>
    ParseReadMessageGroupForParticipantWithSidAndPidResponse(const Json& answer);
    static QList<std::shared_ptr<MessageGroup>> ParseReadMessageGroupsInStudyResponse(const Json& answer);
    static std::shared_ptr<MessageGroupList>
    ParseReadMessageGroupsInStudyResponseAndReturnMessageGroup(const Json& answer);
    static QList<ParticipantProgressRecord>
    ParseReadProgressReportsOfGroupForParticipantResponse(const Json& answer);

    QString gid; ///< the time stamp of the team's creation
    QString sid;
    StringSet pids;
};

struct MessageGroupList : ObservableList<MessageGroup> {
    // Hides the base's `RecordName()`, which would build a generic name from the item type.
    static constexpr auto RecordName = "Model.MessageGroupList";

    bool IsPidInAnyGroup(const QString& pid) const;
};

} // namespace Model
