/*
 * Turns a signal into an ordinary event: the handler writes the signal's number to a socket pair,
 * and a notifier on the other end wakes the event loop, which logs it and quits. The application
 * object must exist before this one, as the notifier needs its event dispatcher.
 */
#include "platform/device/QuitSignals.h"

#include "platform/base/Log.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int SIGNALS[] = {SIGTERM, SIGINT};
int pipeEnds[2] = {-1, -1}; ///< the handler writes to [0]; the loop reads [1]

/// Only what is safe in a signal handler: one write.
void Handle(int signal) {
    const char byte = char(signal);
    // With no way to reach the loop, the process ends here with the shell's usual code, 143 for
    // SIGTERM (15).
    if (write(pipeEnds[0], &byte, 1) != 1)
        _exit(128 + signal);
}

void SetHandler(void (*handler)(int), int flags) {
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    for (const int signal : SIGNALS)
        sigaction(signal, &action, nullptr);
}

} // namespace

QuitSignals::QuitSignals() {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0) {
        Log::Warning("SIGTERM and SIGINT will end this run without closing its files.");
        return;
    }
    notifier = std::make_unique<QSocketNotifier>(pipeEnds[1], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [] {
        char byte = 0;
        if (read(pipeEnds[1], &byte, 1) == 1)
            Log::Info("Signal {0}: this run ends.", int(byte));
        SetHandler(SIG_DFL, 0); // a second one is not waited on
        QCoreApplication::quit();
    });
    // Installed last, once the sockets and the notifier are ready to take a byte. SA_RESTART lets
    // interrupted system calls resume where the system supports it.
    SetHandler(Handle, SA_RESTART);
}

QuitSignals::~QuitSignals() {
    // The handler goes first, so that no signal writes to a closed descriptor; the notifier goes
    // before the socket it watches.
    SetHandler(SIG_DFL, 0);
    notifier.reset();
    for (int& end : pipeEnds) {
        if (end >= 0)
            close(end);
        end = -1;
    }
}
