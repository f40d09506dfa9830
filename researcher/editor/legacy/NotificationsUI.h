#pragma once

#include "core/model/Schedule.h"
#include "researcher/editor/general/NotificationItemUI.h"

namespace ResearcherUI {

/// Edits a schedule's legacy set of reminder times. No scene uses it.
class NotificationsUI : public NotificationTimesUI {
    Q_OBJECT
    QML_ELEMENT
public:
    void SetSchedule(const std::shared_ptr<Model::Schedule>& schedule) {
        if (!schedule->notifications)
            schedule->notifications.emplace();
        SetTimes({schedule, &*schedule->notifications});
    }
};

} // namespace ResearcherUI
