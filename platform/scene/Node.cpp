/*
 * Attaches a lazily made flag object to an item as its direct child, and passes each change of the
 * flag to the item and stage.
 */
#include "platform/scene/Node.h"

#include "platform/scene/Stage.h"

Node* Node::qmlAttachedProperties(QObject* item) {
    Node* node = Find(item);
    if (!node) {
        node = new Node;
        node->setParent(item);
    }
    return node;
}

void Node::SetActive(bool value) {
    auto* item = qobject_cast<QQuickItem*>(parent());
    if (active == value || destroyed || !item)
        return;
    active = value;
    item->setVisible(value);
    emit activeChanged();
    Stage::Get().Refresh(item);
}
