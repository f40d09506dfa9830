#include "core/notify/NotificationTesting.h"

#include "core/notify/PlatformNotificationManager.h"
#include "core/session/Session.h"
#include "platform/base/Clock.h"

// The app has one list of notifications, so a manager of its own would overwrite the reminders.
void NotificationTesting::OnCreate() {
    manager = SessionService<PlatformNotificationManager>();
}

void NotificationTesting::SendNotification() {
    StartRoutine(manager->Send("Title", "Body", Clock::Get().Wall().addSecs(10), false));
    Log::Info("Notification sent");
}
