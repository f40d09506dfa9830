#pragma once

#include "platform/notifications/Notification.h"

#include <QDBusConnection>

/// Shows notifications through the freedesktop service on `bus`. Without one they go to the log.
class DesktopNotifier : private QObject {
public:
    explicit DesktopNotifier(const QDBusConnection& bus) : bus(bus) {}

    void Show(const Notification& notification);
    void ClearAll();

private:
    QDBusConnection bus;
    QList<uint> shown;
};
