/*
 * Reads a team's topics and their posts from backend answers and looks topics up by key.
 */
#include "core/model/MessageGroupTopic.h"

#include "platform/records/RecordJson.h"

namespace Model {

void MessageGroupTopic::Fields(Records::FieldList& field) {
    field("sid_gid", sid_gid);
    field("topic", topic);
    field("messages", messages);
}

std::shared_ptr<MessageGroupTopic> MessageGroupTopic::ParseReadResponse(const Json& answer) {
    return Records::FromJson<std::shared_ptr<MessageGroupTopic>>(answer);
}

std::shared_ptr<MessageGroupTopicList>
MessageGroupTopic::ParseReadTopicsForParticipantResponse(const Json& answer) {
    return MessageGroupTopicList::ParseReadResponse(answer);
}

// Takes the key on its own, because `MessageGroupTopicList` lists only `topics` and so does not
// keep it.
QString MessageGroupTopic::ParseSidGidFromReadTopicsForParticipantResponse(const Json& answer) {
    return Records::FromJson<QString>(Records::Member(answer, "sid_gid"));
}

void MessageGroupTopicList::Fields(Records::FieldList& field) {
    field("topics", topics);
}

std::shared_ptr<MessageGroupTopicList> MessageGroupTopicList::ParseReadResponse(const Json& answer) {
    auto list = Records::FromJson<std::shared_ptr<MessageGroupTopicList>>(answer);
    // An answer with an empty `topics` array becomes null, so a list that is returned holds at
    // least one element.
    return list->topics.isEmpty() ? nullptr : list;
}

std::shared_ptr<MessageGroupTopic> MessageGroupTopicList::Find(const QString& key) const {
    // Null elements are passed over, and of two topics with the same key the earlier one wins.
    for (const auto& topic : topics)
        if (topic && topic->topic == key)
            return topic;
    return nullptr;
}

} // namespace Model
