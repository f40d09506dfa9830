#pragma once

#include "core/model/Message.h"
#include "platform/base/Json.h"

namespace Model {

struct MessageGroupTopicList;

/// A team's posts on one Reflect question.
struct MessageGroupTopic {
    static constexpr auto RecordName = "Model.MessageGroupTopic";
    void Fields(Records::FieldList& field);

    static std::shared_ptr<MessageGroupTopic> ParseReadResponse(const Json& answer);
    /// Null when the answer holds no topic.
    static std::shared_ptr<MessageGroupTopicList> ParseReadTopicsForParticipantResponse(const Json& answer);
    static QString ParseSidGidFromReadTopicsForParticipantResponse(const Json& answer);

    QString sid_gid; ///< the key of the team's topics
    QString topic;
    QList<std::shared_ptr<Message>> messages;
};

struct MessageGroupTopicList {
    static constexpr auto RecordName = "Model.MessageGroupTopicList";
    void Fields(Records::FieldList& field);

    /// Null when the answer holds no topic.
    static std::shared_ptr<MessageGroupTopicList> ParseReadResponse(const Json& answer);

    /// The first topic with that key, or null.
    std::shared_ptr<MessageGroupTopic> Find(const QString& key) const;

    QList<std::shared_ptr<MessageGroupTopic>> topics;
};

} // namespace Model
