#pragma once

#include "platform/scene/Component.h"

/// Lets a tile be dragged onto a `GameSlot`. A `DragArea` in the tile calls these, in window coordinates.
class GameIconDragHandler : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline QPointer<QQuickItem> itemBeingDragged;

    Q_INVOKABLE void OnBeginDrag();
    Q_INVOKABLE void OnDrag(QPointF pointer);
    /// Offers the tile to the slot under the pointer; it goes back when none takes it.
    Q_INVOKABLE void OnEndDrag(QPointF pointer);

private:
    QPointF startPosition;
    QPointer<QQuickItem> startParent;
};
