/*
 * Draws the filled part of the ring, and again whenever a property changes.
 */
#include "ui/progress/RingArc.h"

#include <QPainter>

RingArc::RingArc() {
    setAntialiasing(true);
    connect(this, &RingArc::changed, this, [this] { update(); });
}

void RingArc::paint(QPainter* painter) {
    if (fill <= 0)
        return;
    constexpr int FULL_TURN = 360 * 16;
    const double inset = thickness / 2 + 0.5;
    painter->setPen(QPen(color, thickness, Qt::SolidLine, Qt::RoundCap));
    // Qt counts in sixteenths of a degree, counterclockwise from three o'clock: a quarter turn
    // starts at the top, and the negative span runs clockwise. A fill of 0.25 spans -1440.
    painter->drawArc(boundingRect().adjusted(inset, inset, -inset, -inset), FULL_TURN / 4,
                     -qRound(std::min(fill, 1.0) * FULL_TURN));
}
