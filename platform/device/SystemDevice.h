#pragma once

#include "platform/device/Device.h"
#include "platform/notifications/DesktopNotifier.h"

/// The device that the program really runs on.
class SystemDevice final : public Device {
public:
    /// A backend on loopback is reachable even on a machine that has no other network.
    explicit SystemDevice(bool backendIsLocal);

    Kind GetKind() const override;
    QString DataFolder() const override { return dataFolder; }
    QString DesktopFolder() const override;
    QString MachineName() const override;
    QString UniqueId() const override;
    bool IsNetworkAvailable() const override;
    bool IsInternetReachable() const override;
    QString ClipboardText() const override;
    void SetClipboardText(const QString& text) override;
    void ShowNotification(const Notification& notification) override;
    void ClearNotifications() override;
    bool StartProgram(const QString& program, const QStringList& arguments) override;
    double KeyboardHeightRatio() const override;
    void Exit(int code) override;

private:
    bool backendIsLocal;
    QString dataFolder;
    std::optional<DesktopNotifier> notifier; ///< made on first use: reaching the bus takes time
};
