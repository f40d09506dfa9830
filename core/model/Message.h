#pragma once

#include "core/model/StringSet.h"

namespace Model {

/// A post to a team's board.
struct Message {
    static constexpr auto RecordName = "Model.Message";
    void Fields(Records::FieldList& field);

    Message() = default;
    /// A new post, with a fresh id and the current time.
    Message(QString pid, QString response);

    /// The copy shares `readBy` and `likedBy` with this post.
    std::shared_ptr<Message> Clone() const { return std::make_shared<Message>(*this); }

    QString id;
    QString date; ///< in UTC
    QString pid;  ///< the author
    QString response;
    std::shared_ptr<StringSet> readBy = std::make_shared<StringSet>();
    std::shared_ptr<StringSet> likedBy = std::make_shared<StringSet>();
};

} // namespace Model
