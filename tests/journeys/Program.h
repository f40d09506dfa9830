#pragma once

#include "tests/support/Sandbox.h"

#include <QProcess>

/// Runs xdotool, which types and clicks on the display from outside, and gives what it printed.
QByteArray Xdotool(const QStringList& arguments);

/// One run of the shipped executable on the display. It ends with SIGKILL.
class Program {
public:
    /// Its data folder is "Tolvane" in `home`. `environment` adds to the test's own.
    explicit Program(const QString& home, const QList<std::pair<QString, QString>>& environment = {});
    ~Program() { Kill(); }

    void Kill();
    /// Sends `signal` and waits for the end: the exit code, or nothing when the signal itself ended it.
    std::optional<int> EndWith(int signal);
    /// The exit code once the program has ended by itself; nothing when a signal ended it, or after a minute.
    std::optional<int> WaitForEnd();
    /// With no window manager, nothing else gives the window the keyboard.
    static void Focus();

    bool HasLoaded(const QString& scene, qsizetype times = 1) {
        return Log().count("Scene " + scene + '\n') >= times;
    }
    /// Clicks at a point of the window.
    static void Click(QPoint point);
    /// Where the window is on the display, in the display's pixels.
    static QRect Geometry();
    /// Fails when the program ends first, or after a minute.
    testing::AssertionResult WaitFor(const std::function<bool()>& condition);
    bool Says(const QString& text) { return Log().contains(text); }
    void WaitForOwnWindow() const;
    /// The log's faults, and its warnings from Qt and QML.
    QStringList Trouble();

private:
    const QString& Log() { return log += process.readAllStandardError(); }

    QProcess process;
    QString log;
};
