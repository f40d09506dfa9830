#include "platform/scene/ScreenFit.h"

#include <QScreen>
#include <QWindow>

ScreenFit ScreenFit::Within(QSize room, qreal ratio, QSize first, QSize least) {
    if (room.isEmpty()) // a screen that tells nothing of itself
        return {first, least};
    // Qt rounds a screen's size in logical pixels to the nearest: a window of a size rounded up would be a
    // device pixel larger than the screen.
    const auto whole = [ratio](int logical) {
        const qreal pixels = logical * ratio;
        return std::abs(pixels - std::round(pixels)) < 1e-6 ? logical : logical - 1;
    };
    room = {whole(room.width()), whole(room.height())};
    const bool cut = first.width() > room.width() || first.height() > room.height();
    return {first.boundedTo(room), least.boundedTo(room), cut};
}

ScreenFit ScreenFit::Apply(QWindow& window, QSize first, QSize least) {
    const QScreen* screen = window.screen();
    const ScreenFit fit = screen ? Within(screen->availableSize(), screen->devicePixelRatio(), first, least)
                                 : ScreenFit{first, least};
    window.setMinimumSize(fit.least);
    window.resize(fit.first);
    return fit;
}
