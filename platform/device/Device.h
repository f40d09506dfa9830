#pragma once

#include "platform/base/Installed.h"

#include <QStringList>

struct Notification;

/// All that differs between devices. Nothing above the platform asks the operating system directly.
class Device : public Installed<Device> {
public:
    enum class Kind { Phone, Windows, MacOS, OtherDesktop };

    virtual ~Device() = default;

    virtual Kind GetKind() const = 0;
    bool IsDesktop() const { return GetKind() != Kind::Phone; }

    /// The app's private folder, which exists.
    virtual QString DataFolder() const = 0;
    virtual QString DesktopFolder() const = 0;
    virtual QString MachineName() const = 0;
    virtual QString UniqueId() const = 0;

    /// Some network interface is up.
    virtual bool IsNetworkAvailable() const = 0;
    virtual bool IsInternetReachable() const = 0;

    virtual QString ClipboardText() const = 0;
    virtual void SetClipboardText(const QString& text) = 0;

    virtual void ShowNotification(const Notification& notification) = 0;
    /// Takes those that were shown off the screen.
    virtual void ClearNotifications() = 0;

    /// Starts a program with no shell in between. False when it could not be started.
    virtual bool StartProgram(const QString& program, const QStringList& arguments) = 0;
    /// The share of the screen's height that the soft keyboard covers, 0 to 1.
    virtual double KeyboardHeightRatio() const = 0;
    /// Ends the event loop; the program then exits with `code`.
    virtual void Exit(int code) = 0;
    void Quit() { Exit(0); }
    /// However the run ends from now on, by `Quit` or by closing its window, its exit code tells of a
    /// failure.
    void MarkRunFailed() { hasRunFailed = true; }
    bool HasRunFailed() const { return hasRunFailed; }

private:
    bool hasRunFailed = false;
};
