#pragma once

#include "platform/scene/Objects.h"

/// The visible items that stick out of their layout, and the texts that were given less height than they
/// need.
inline QStringList Misplaced(QQuickItem* root) {
    QStringList found;
    for (QQuickItem* item : TreeOf(root)) {
        const QQuickItem* layout = item->parentItem();
        if (!item->isVisible() || !layout || !layout->inherits("QQuickLayout") ||
            item->inherits("QQuickRepeater"))
            continue;
        if (item->height() <= 0)
            continue;
        const double overhang = 13; // a row of icon buttons is pulled out by their padding
        const bool sticksOut = item->y() + item->height() > layout->height() + 1 ||
                               item->x() + item->width() > layout->width() + overhang;
        if (sticksOut || (item->inherits("QQuickText") && item->height() < item->implicitHeight() - 1))
            found << PathOf(item) + ' ' + item->metaObject()->className();
    }
    return found;
}
