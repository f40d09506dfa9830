/*
 * Gives a new post its id and time and lists the fields by which a post is read and written.
 */
#include "core/model/Message.h"

#include "core/util/TimeKeeper.h"
#include "platform/base/Random.h"

namespace Model {

// The two sets come from their member initializers, so no two new posts share them.
Message::Message(QString pid, QString response)
    : id(Random::Get().Guid()), date(TimeKeeper::UTCNow()), pid(std::move(pid)),
      response(std::move(response)) {}

void Message::Fields(Records::FieldList& field) {
    field("id", id);
    field("date", date);
    field("pid", pid);
    field("response", response);
    field("readBy", readBy);
    field("likedBy", likedBy);
}

} // namespace Model
