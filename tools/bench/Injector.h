#pragma once

#include "tools/bench/Bench.h"

#include <QPoint>

/// Presses keys and the mouse button through the X server (XTEST), from a process of its own.
/// Each press comes after a random delay, so that it falls anywhere in a frame; an armed press comes
/// `ARMED_DELAY_MS` after `Fire`.
class Injector {
public:
    static inline const QString ARGUMENT = "--inject";
    static constexpr int ARMED_DELAY_MS = 3;
    /// The other process's main function.
    static int Serve();

    Injector();

    /// By its X name, such as "Left" or "space".
    void Press(const QString& key) { child.Send("key " + key); }
    void Click(QPoint onScreen) { child.Send(QString("click %1 %2").arg(onScreen.x()).arg(onScreen.y())); }
    /// The next press waits for `Fire`. Arm well before: the command goes through the event loop.
    void Arm(const QString& key) { child.Send("armed key " + key); }
    void ArmClick(QPoint onScreen) {
        child.Send(QString("armed click %1 %2").arg(onScreen.x()).arg(onScreen.y()));
    }
    /// Lets the armed press go. Safe from any thread, and it goes even while this thread then stalls.
    void Fire() const;
    /// When each press so far was sent to the server.
    QList<double> Times() { return child.Times("injected"); }

private:
    Bench::Child child{"tolvane_bench", {ARGUMENT}};
    qint64 id;
};
