#pragma once

#include "core/base/QVBehaviour.h"
#include "core/model/NotificationItem.h"
#include "core/model/Schedule.h"
#include "researcher/editor/parts/RowList.h"

namespace ResearcherUI {

/// The schedule's reminders, one row for each run of sessions.
class NotificationsListUI : public QVBehaviour {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Also turns a legacy set of times into one item for all sessions.
    void SetSchedule(std::shared_ptr<Model::Schedule> value);

protected:
    void OnCreate() override;

private:
    /// Also turns a legacy set of times into one item for all sessions.
    void AddAllItems();
    void AddNotificationItem(const std::shared_ptr<Model::NotificationItem>& item);

    std::shared_ptr<Model::Schedule> schedule;
    RowList* items = nullptr;
};

} // namespace ResearcherUI
