#pragma once

#include <QSize>

class QWindow;

/// A window's first and least sizes, in logical pixels, cut down to the room of the screen it opens on:
/// a small screen, or a large scale, leaves less room than a desktop layout wants.
struct ScreenFit {
    QSize first, least;
    /// The first size was cut: the window is best shown maximised.
    bool cut = false;

    /// `room` in logical pixels, of `ratio` device pixels each.
    static ScreenFit Within(QSize room, qreal ratio, QSize first, QSize least);
    /// Sizes `window` to fit the available area of its screen.
    static ScreenFit Apply(QWindow& window, QSize first, QSize least);
};
