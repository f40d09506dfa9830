#pragma once

#include "platform/scene/Component.h"

class PlatformNotificationManager;

/// A diagnostic to put in any scene, for trying the device's notifications by hand.
class NotificationTesting : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// One notification, in ten seconds.
    Q_INVOKABLE void SendNotification();

protected:
    void OnCreate() override;

private:
    PlatformNotificationManager* manager = nullptr;
};
