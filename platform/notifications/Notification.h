#pragma once

#include <QDateTime>

/// How a family of notifications presents itself, as far as the device can do it.
struct NotificationChannel {
    QString id;
    QString name;
    QString description;
    bool isImportant = false;
    bool vibrates = false;
    bool showsOnLockScreen = false;
};

/// A local notification. It goes away when it is tapped.
struct Notification {
    NotificationChannel channel;
    QString title;
    QString text;
    /// Names of pictures in assets/notifications.
    QString smallIcon;
    QString largeIcon;
    /// What the device's calendar and clock read when it is next due, whatever their time zone is by then.
    QDate date;
    QTime time;
    bool repeatsDaily = false;
};
