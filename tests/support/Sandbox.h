#pragma once

#include "platform/base/BuildSettings.h"
#include "platform/base/Clock.h"
#include "platform/base/Random.h"
#include "platform/device/Device.h"
#include "platform/media/Speaker.h"
#include "platform/notifications/Notification.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& text);

class VirtualClock final : public Clock {
public:
    std::chrono::nanoseconds Monotonic() const override { return elapsed; }
    QDateTime Wall() const override { return wallAtZero.addMSecs(elapsed / 1ms); }

    void Advance(std::chrono::nanoseconds time) { elapsed += time; }
    /// Sets the device's date and time; the monotonic clock does not move.
    void SetWall(const QDateTime& now) { wallAtZero = now.addMSecs(-(elapsed / 1ms)); }

private:
    std::chrono::nanoseconds elapsed = 0s;
    QDateTime wallAtZero{QDate(2025, 3, 5), QTime(9, 0)};
};

class FakeDevice final : public Device {
public:
    FakeDevice();

    Kind GetKind() const override { return kind; }
    QString DataFolder() const override { return root.filePath(name + "/data"); }
    QString DesktopFolder() const override { return root.filePath(name + "/desktop"); }
    QString MachineName() const override { return name; }
    QString UniqueId() const override { return "id-of-" + name; }
    bool IsNetworkAvailable() const override { return online; }
    bool IsInternetReachable() const override { return online; }
    QString ClipboardText() const override { return clipboard; }
    void SetClipboardText(const QString& text) override { clipboard = text; }
    void ShowNotification(const Notification& notification) override { notifications << notification; }
    void ClearNotifications() override { notifications.clear(); }
    bool StartProgram(const QString& program, const QStringList& arguments) override;
    double KeyboardHeightRatio() const override { return keyboardHeightRatio; }
    void Exit(int code) override {
        hasQuit = true;
        exitCode = code;
    }

    /// Turns into another machine, with folders of its own. The earlier one's files stay.
    void Become(const QString& machineName);

    Kind kind = Kind::OtherDesktop;
    bool online = true;
    QString clipboard;
    QList<Notification> notifications;  ///< those on the screen
    QList<QStringList> startedPrograms; ///< each the program, then its arguments
    double keyboardHeightRatio = 0;
    bool hasQuit = false;
    int exitCode = 0;

private:
    QTemporaryDir root;
    QString name;
};

/// Takes every voice, as a sound device would, and keeps it; with no output it takes none.
class FakeSpeaker final : public Speaker {
public:
    bool HasOutput() const override { return hasOutput; }
    bool Play(std::shared_ptr<const Voice> voice) override {
        if (hasOutput)
            voices.push_back(std::move(voice));
        return hasOutput;
    }

    bool hasOutput = true;
    std::vector<std::shared_ptr<const Voice>> voices;
};

/// Collects the log. A fault, or any warning from Qt or QML, fails the test.
class LogCapture : public Installed<LogCapture> {
public:
    LogCapture();
    ~LogCapture();

    bool Contains(const QString& text) const { return !lines.filter(text).isEmpty(); }
    /// Lets faults and warnings that contain `text` pass.
    void Allow(const QString& text) { allowed << text; }

    QStringList lines;

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& line);

    QStringList allowed;
    QtMessageHandler previous;
};

/// A device of the test's own: temporary folders, a virtual clock, a seeded generator and a speaker.
/// Enough for code that needs no scene; `TestApp` adds the application.
struct Sandbox {
    Sandbox();

    /// The bytes of a file; a relative path starts at the data folder. Fails the test when it is missing.
    QByteArray Read(const QString& path) const;
    void Write(const QString& path, const QByteArray& bytes) const;
    /// The sorted file names in a folder of the data folder.
    QStringList List(const QString& folder, const QString& pattern = "*") const;

    LogCapture log;
    VirtualClock clock;
    FakeDevice device;
    FakeSpeaker speaker;
    Random random{1};
    BuildSettings settings;
};
