#pragma once

#include "platform/notifications/NotificationSchedule.h"
#include "platform/scene/Component.h"

/// The app's local notifications, all on one channel.
class PlatformNotificationManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr auto CHANNEL_ID = "com.quorvel.tolvane";

    /// `fireTime` is local. The first one of a run waits a frame for the channel.
    Routine Send(QString title, QString body, QDateTime fireTime, bool repeated);
    /// Of those still to come.
    void CancelAll();
    /// Of those on the screen.
    void ClearAll();

    const std::vector<Notification>& Scheduled() const { return schedule.Pending(); }

protected:
    void OnStart() override;

private:
    Routine RegisterNotificationChannel();
    Routine WatchClock();

    bool registered = false;
    NotificationChannel channel;
    NotificationSchedule schedule;
};
