/*
 * Turns text commands read from standard input into real X key and button presses, and prints when
 * each press was sent. Serve handles one command at a time: it moves the pointer if needed, waits
 * out the delay or signal, presses, releases and reports. Fire is called in the parent and reaches
 * Serve as a signal, bypassing the command stream.
 */
#include "tools/bench/Injector.h"

#include <csignal>
#include <iomanip>
#include <iostream>
#include <random>
#include <thread>

#include <X11/extensions/XTest.h>

namespace {
constexpr int FIRE = SIGUSR1;
}

Injector::Injector() : id(child.Id()) {}

void Injector::Fire() const {
    kill(pid_t(id), FIRE);
}

int Injector::Serve() {
    using namespace std::chrono;
    sigset_t fire;
    sigemptyset(&fire);
    sigaddset(&fire, FIRE);
    pthread_sigmask(SIG_BLOCK, &fire, nullptr); // kept for sigwait, even when it comes early
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> connection(XOpenDisplay(nullptr), XCloseDisplay);
    Display* display = connection.get();
    if (!display)
        return EXIT_FAILURE;
    std::mt19937 random(1);

    // Ends when standard input closes.
    for (std::string command, key; std::cin >> command;) {
        const bool armed = command == "armed";
        if (armed)
            std::cin >> command;
        // X keycodes start at 8, so 0 is free to mean the mouse button.
        KeyCode code = 0;
        if (command == "key" && std::cin >> key)
            code = XKeysymToKeycode(display, XStringToKeysym(key.c_str()));
        else if (int x, y; std::cin >> x >> y)
            XTestFakeMotionEvent(display, -1, x, y, 0);
        const auto send = [&](bool down) {
            code ? XTestFakeKeyEvent(display, code, down, 0) : XTestFakeButtonEvent(display, 1, down, 0);
            XFlush(display);
        };
        // Waits until the server has handled the pointer's move, so that this round trip stays out
        // of the timed press.
        XSync(display, False);
        if (armed) {
            int signal = 0;
            sigwait(&fire, &signal);
            std::this_thread::sleep_for(milliseconds(ARMED_DELAY_MS));
        } else {
            std::this_thread::sleep_for(
                microseconds(std::uniform_int_distribution(150'000, 250'000)(random)));
        }

        const double pressedAt = Bench::Now();
        send(true);
        std::this_thread::sleep_for(30ms);
        send(false);
        // 17 digits carry a double exactly, and endl flushes the line to the reader at once.
        std::cout << "injected " << std::setprecision(17) << pressedAt << std::endl;
    }
    return EXIT_SUCCESS;
}
