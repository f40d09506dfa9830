/*
 * Keeps the rows and the schedule's `notificationList` in step: adding puts the new item into the
 * schedule and then gives it a row, and deleting takes away both. `SetSchedule` must come before
 * the first tap on "Add", which writes through `schedule`.
 */
#include "researcher/editor/general/NotificationsListUI.h"

#include "platform/controls/Controls.h"
#include "researcher/editor/general/NotificationItemUI.h"
#include "researcher/editor/parts/EditorHelpers.h"

namespace ResearcherUI {

using Model::NotificationItem;

void NotificationsListUI::OnCreate() {
    QVBehaviour::OnCreate();
    items = ComponentAt<RowList>(this, "Rows");
    Button(Child("Add")).OnClick({this, [this] {
                                      AddNotificationItem(schedule->notificationList.emplace_back(
                                          std::make_shared<NotificationItem>()));
                                  }});
}

void NotificationsListUI::SetSchedule(std::shared_ptr<Model::Schedule> value) {
    schedule = std::move(value);
    items->Clear();
    AddAllItems();
}

void NotificationsListUI::AddAllItems() {
    if (schedule->notifications && schedule->notifications->Count() > 0) {
        // Replaces the list with a single item that holds the legacy times.
        schedule->notificationList = {
            std::make_shared<NotificationItem>(*schedule->notifications, schedule->MaxSessions())};
        // Without the reset, the next `SetSchedule` would convert the old times again and
        // overwrite the edited list.
        schedule->notifications.reset();
    }
    for (const auto& item : std::as_const(schedule->notificationList))
        AddNotificationItem(item);
}

void NotificationsListUI::AddNotificationItem(const std::shared_ptr<NotificationItem>& item) {
    auto* row = items->Add<NotificationItemUI>();
    row->SetNotificationItem(item);
    // The handler keeps its own copy of the pointer. `removeOne` compares pointers, so another
    // item with equal contents stays.
    row->OnDelete = {this, [=, this] {
                         schedule->notificationList.removeOne(item);
                         Destroy(row->Item());
                     }};
}

} // namespace ResearcherUI
