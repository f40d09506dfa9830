#pragma once

#include "platform/device/Device.h"
#include "platform/scene/Component.h"

/// Whether a network interface is up right now. It makes no test of what can be reached.
class NetworkUtility : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    using Action = std::function<void()>;

    static bool IsUserOnline() { return Device::Get().IsNetworkAvailable(); }

    /// Runs one of the two at once. Either may be empty.
    static void CheckNetworkStatusAndCallback(const Action& onOnline, const Action& onOffline) {
        if (const Action& action = IsUserOnline() ? onOnline : onOffline)
            action();
    }
    void NetworkStatus(const Action& onOnline, const Action& onOffline) const {
        CheckNetworkStatusAndCallback(onOnline, onOffline);
    }
};
