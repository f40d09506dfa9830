#pragma once

#include "core/model/StringSet.h"

namespace Model {

/// The reminder times of a run of consecutive sessions.
struct NotificationItem {
    static constexpr auto RecordName = "Model.NotificationItem";
    void Fields(Records::FieldList& field) {
        field("notificationTimes", notificationTimes);
        field("numberOfSessions", numberOfSessions);
    }

    NotificationItem() = default;
    NotificationItem(StringSet times, int numberOfSessions)
        : notificationTimes(std::move(times)), numberOfSessions(numberOfSessions) {}

    StringSet notificationTimes; ///< each "HH:mm"
    int numberOfSessions = 0;
};

using NotificationList = QList<std::shared_ptr<NotificationItem>>;

} // namespace Model
