/*
 * Carries a tile under the pointer and puts it back if no slot adopts it. OnBeginDrag publishes
 * the tile in itemBeingDragged, where a slot's OnDrop reads it, so OnEndDrag clears it only after
 * the slots were asked.
 */
#include "ui/tiles/GameIconDragHandler.h"

#include "platform/scene/Stage.h"
#include "ui/tiles/GameSlot.h"

void GameIconDragHandler::OnBeginDrag() {
    itemBeingDragged = Item();
    startPosition = Item()->position();
    startParent = Item()->parentItem();
    Item()->setParentItem(startParent->parentItem()); // out of the layout, and above it
}

void GameIconDragHandler::OnDrag(QPointF pointer) {
    // Centres the tile on the pointer: a 100 by 80 tile with the pointer at (300, 200) goes to
    // (250, 160).
    Item()->setPosition(Item()->parentItem()->mapFromScene(pointer) - Item()->boundingRect().center());
}

void GameIconDragHandler::OnEndDrag(QPointF pointer) {
    const QQuickItem* floatingIn = Item()->parentItem();
    for (GameSlot* slot : GetComponentsInTree<GameSlot>(Stage::Get().Root()))
        if (slot->Item()->isVisible() && slot->Item()->contains(slot->Item()->mapFromScene(pointer)))
            slot->OnDrop();
    itemBeingDragged = nullptr;
    // An unchanged parent is the sign that no slot took the tile.
    if (Item()->parentItem() == floatingIn && startParent) {
        Item()->setParentItem(startParent);
        Item()->setPosition(startPosition);
    }
}
