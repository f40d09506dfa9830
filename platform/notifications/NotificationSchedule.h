#pragma once

#include "platform/notifications/Notification.h"

#include <vector>

/// The notifications that are still to be shown. They are kept in the data folder from run to run;
/// one whose time came while the program was closed is passed over.
class NotificationSchedule {
public:
    NotificationSchedule();

    const std::vector<Notification>& Pending() const { return pending; }
    void Add(const Notification& notification);
    void CancelAll();
    /// Shows each one whose time has come, once, however many days were missed.
    void ShowDue();

private:
    /// Moves the daily ones among them on to their next time, and drops the others.
    std::vector<Notification> TakeDue();
    void Save() const;

    std::vector<Notification> pending;
};
