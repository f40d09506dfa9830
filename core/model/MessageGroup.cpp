/*
 * Reads teams from backend answers and lists the fields of their JSON form. The readers for a
 * single team end in `ParseReadResponse`, while the readers for a study build a plain list or an
 * observable one from the same array. `FromJson` does the conversion, led by the record's
 * `Fields`.
 */
#include "core/model/MessageGroup.h"

#include "platform/records/RecordJson.h"

using Records::FromJson;

namespace Model {

MessageGroup::MessageGroup(QString gid, QString sid, const QStringList& pids)
    : gid(std::move(gid)), sid(std::move(sid)), pids(pids) {}

void MessageGroup::Fields(Records::FieldList& field) {
    field("gid", gid);
    field("sid", sid);
    field("pids", pids);
}

QString MessageGroup::ToString() const {
    return QString::fromStdString(Records::ToJson(*this).dump());
}

std::shared_ptr<MessageGroup> MessageGroup::ParseReadResponse(const Json& answer) {
    return FromJson<std::shared_ptr<MessageGroup>>(answer);
}

std::shared_ptr<MessageGroup>
MessageGroup::ParseReadMessageGroupForParticipantWithPidResponse(const Json& answer) {
    return ParseReadResponse(answer);
}

std::shared_ptr<MessageGroup>
MessageGroup::ParseReadMessageGroupForParticipantWithSidAndPidResponse(const Json& answer) {
    return ParseReadResponse(answer);
}

QList<std::shared_ptr<MessageGroup>> MessageGroup::ParseReadMessageGroupsInStudyResponse(const Json& answer) {
    return FromJson<QList<std::shared_ptr<MessageGroup>>>(answer);
}

std::shared_ptr<MessageGroupList>
MessageGroup::ParseReadMessageGroupsInStudyResponseAndReturnMessageGroup(const Json& answer) {
    auto list = std::make_shared<MessageGroupList>();
    list->items = ParseReadMessageGroupsInStudyResponse(answer);
    // Filling `items` directly bypasses `Add`, so the list has not subscribed to its groups yet.
    // Without this call a change to a group would not reach the list's `OnChange`.
    list->OnAfterDeserialize();
    return list;
}

QList<ParticipantProgressRecord>
MessageGroup::ParseReadProgressReportsOfGroupForParticipantResponse(const Json& answer) {
    return FromJson<QList<ParticipantProgressRecord>>(answer);
}

// False for an empty list; the search stops at the first group that holds the id.
bool MessageGroupList::IsPidInAnyGroup(const QString& pid) const {
    return std::ranges::any_of(items, [&](const Item& group) { return group->pids.Contains(pid); });
}

} // namespace Model
