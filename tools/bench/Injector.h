#pragma once

#include "tools/bench/Bench.h"

#include <QPoint>

/// Presses keys and the mouse button through the X server (XTEST), from a process of its own.
/// Each press comes after a random delay, so that it falls anywhere in a frame.
class Injector {
public:
    static inline const QString ARGUMENT = "--inject";
    /// The other process's main function.
    static int Serve();

    /// By its X name, such as "Left" or "space".
    void Press(const QString& key) { child.Send("key " + key); }
    void Click(QPoint onScreen) { child.Send(QString("click %1 %2").arg(onScreen.x()).arg(onScreen.y())); }
    /// When each press so far was sent to the server.
    QList<double> Times() { return child.Times("injected"); }

private:
    Bench::Child child{"tolvane_bench", {ARGUMENT}};
};
