#pragma once

#include "ui/tiles/GameIconDragHandler.h"

/// A place for one dragged tile.
class GameSlot : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The tile it holds, or null.
    QQuickItem* item() const { return ChildrenOf(Item()).value(0); }

    void OnDrop() {
        QQuickItem* tile = GameIconDragHandler::itemBeingDragged;
        if (!tile || item())
            return;
        tile->setParentItem(Item());
        tile->setPosition({});
    }
};
