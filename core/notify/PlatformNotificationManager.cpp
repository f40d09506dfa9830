/*
 * Queues local notifications and shows them when their time comes. Send fills in the channel on
 * first use and adds an entry to the schedule; WatchClock, started with the component, asks that
 * schedule once a second for what is due. Nothing is shown unless that loop runs.
 */
#include "core/notify/PlatformNotificationManager.h"

#include "platform/device/Device.h"

Routine PlatformNotificationManager::RegisterNotificationChannel() {
    channel = {.id = CHANNEL_ID,
               .name = "Reminder",
               .description = "Reminders",
               .isImportant = true,
               .vibrates = true,
               .showsOnLockScreen = true};
    co_await NextFrame();
}

// The arguments are taken by value because the routine may be suspended before it uses them, when
// a caller's own variables could be gone.
Routine PlatformNotificationManager::Send(QString title, QString body, QDateTime fireTime, bool repeated) {
    // Each entry takes a copy of the channel, so the channel must be filled in before the entry is
    // added.
    if (!registered) {
        co_await RegisterNotificationChannel();
        registered = true;
    }
    schedule.Add({.channel = channel,
                  .title = title,
                  .text = body,
                  .smallIcon = "android_small_notification_icon",
                  .largeIcon = "android_large_notification_icon",
                  .date = fireTime.date(),
                  .time = fireTime.time(),
                  .repeatsDaily = repeated});
    co_await NextFrame();
}

void PlatformNotificationManager::CancelAll() {
    schedule.CancelAll();
}

void PlatformNotificationManager::ClearAll() {
    Device::Get().ClearNotifications();
}

void PlatformNotificationManager::OnStart() {
    StartRoutine(WatchClock());
}

// Looks again and again rather than waiting once: the wall clock jumps when it is set and after sleep.
Routine PlatformNotificationManager::WatchClock() {
    while (true) {
        // The wait comes first, so a notification can appear about a second after its time.
        co_await WaitForSeconds(1);
        schedule.ShowDue();
    }
}
