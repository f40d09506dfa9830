#pragma once

#include <QObject>
#include <memory>

class QSocketNotifier;

/// While it lives, SIGTERM and SIGINT end the event loop as a quit does, so that the program goes through its
/// destructors: files are closed and the data folder's lock is let go. Once the loop has taken one, a second
/// signal ends the process at once.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    std::unique_ptr<QSocketNotifier> notifier;
};
