/*
 * Finds scene objects by slash-separated paths of names, reads and sets their active flags, and
 * clones or destroys them through the stage. Path lookups end in Descend and walk through
 * ChildrenOf, which leaves out items already marked destroyed; the lookups that must succeed hand
 * their result to Required, which turns null into an error. An item without a Node counts as
 * active. No state is kept here: the tree and its root come from Stage::Get().
 */
#include "platform/scene/Objects.h"

#include "platform/base/Error.h"
#include "platform/base/Format.h"
#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"

#include <QQmlContext>

namespace {

QQuickItem* Required(QQuickItem* found, const QString& what) {
    if (!found)
        throw Error(Format("Scene \"{0}\" has no object \"{1}\".", Stage::Get().SceneName(), what));
    return found;
}

// Qt 6.4 leaves a nested layout to the outermost one, which can give it a new size without arranging it again
// when a text has rewrapped on the way. Arranging it once more before the frame is drawn puts that right.
void KeepNestedLayoutsArranged(QQuickItem* root) {
    // Reads the parent item of a layout without a null test, so `root` must already be placed
    // under its parent, as Instantiate does before calling this.
    for (QQuickItem* item : TreeOf(root)) {
        if (item->inherits("QQuickLayout") && item->parentItem()->inherits("QQuickLayout")) {
            QObject::connect(item, &QQuickItem::widthChanged, item, &QQuickItem::polish);
            QObject::connect(item, &QQuickItem::heightChanged, item, &QQuickItem::polish);
            item->polish();
        }
    }
}

QQuickItem* Descend(QQuickItem* from, const QStringList& names) {
    if (names.isEmpty())
        return from;
    // Siblings may share a name, so a branch that fails further down does not end the search: for
    // "A/B", a first A without a B is passed over and the next A is tried.
    for (QQuickItem* child : NamedChildrenOf(from))
        if (child->objectName() == names.first())
            if (QQuickItem* found = Descend(child, names.sliced(1)))
                return found;
    return nullptr;
}

} // namespace

QQuickItem* Find(const QString& path) {
    return Required(TryFind(path), path);
}

QQuickItem* TryFind(const QString& path) {
    const QStringList names = path.split('/');
    // A breadth-first walk, which is what makes the shallowest match win. The root itself is not a
    // candidate, and the queue grows while it is walked, so it is read by index.
    QList<QQuickItem*> queue = ChildrenOf(Stage::Get().Root());
    for (qsizetype i = 0; i < queue.size(); ++i) {
        if (queue[i]->objectName() == names.first())
            if (QQuickItem* found = Descend(queue[i], names.sliced(1)))
                return found;
        queue += ChildrenOf(queue[i]);
    }
    return nullptr;
}

QQuickItem* FindChild(QQuickItem* parent, const QString& path) {
    QQuickItem* found = TryFindChild(parent, path);
    // The full path is built only for the error message, so a successful lookup does not pay for
    // it.
    return found ? found : Required(nullptr, PathOf(parent) + '/' + path);
}

QQuickItem* TryFindChild(QQuickItem* parent, const QString& path) {
    return Descend(parent, path.split('/'));
}

QQuickItem* FindWithTag(const QString& tag) {
    // value(0) gives null for an empty list, which Required then reports.
    return Required(FindAllWithTag(tag).value(0), "tagged " + tag);
}

QList<QQuickItem*> FindAllWithTag(const QString& tag) {
    QList<QQuickItem*> items = TreeOf(Stage::Get().Root());
    items.removeIf([&](const QQuickItem* item) {
        const Node* node = Node::Find(item);
        return !node || node->tag != tag;
    });
    return items;
}

QList<QQuickItem*> ChildrenOf(const QQuickItem* parent) {
    QList<QQuickItem*> children = parent->childItems();
    children.removeIf([](const QQuickItem* child) {
        // Stage::Destroy hides what it marks, so a visible child needs no search for its Node. A
        // child hidden for another reason has no mark and stays in the list.
        const Node* node = child->isVisible() ? nullptr : Node::Find(child);
        return node && node->destroyed;
    });
    return children;
}

QList<QQuickItem*> NamedChildrenOf(const QQuickItem* parent) {
    QList<QQuickItem*> named;
    for (QQuickItem* child : ChildrenOf(parent)) {
        if (child->objectName().isEmpty())
            named += NamedChildrenOf(child);
        else
            named += child;
    }
    return named;
}

QList<QQuickItem*> TreeOf(QQuickItem* root) {
    QList<QQuickItem*> tree{root};
    for (QQuickItem* child : ChildrenOf(root))
        tree += TreeOf(child);
    return tree;
}

QString PathOf(const QQuickItem* item) {
    QStringList names;
    for (; item; item = item->parentItem())
        if (!item->objectName().isEmpty())
            names.prepend(item->objectName());
    return names.join('/');
}

void SetActive(QQuickItem* item, bool active) {
    // Asking first spares an item without a Node from getting one just to be told that it is
    // active.
    if (IsActive(item) != active)
        Node::qmlAttachedProperties(item)->SetActive(active);
}

bool IsActive(const QQuickItem* item) {
    const Node* node = Node::Find(item);
    return !node || node->IsActive();
}

bool IsActiveInScene(const QQuickItem* item) {
    const QQuickItem* root = Stage::Get().Root();
    // The root's own flag is not asked. An item that is not below the root runs out of parents and
    // ends at null, which gives false.
    while (item && item != root && IsActive(item))
        item = item->parentItem();
    return item == root;
}

QQuickItem* Instantiate(QQmlComponent* source, QQuickItem* parent, const QVariantMap& properties) {
    if (!source)
        throw Error(Format("\"{0}\" has no template to clone.", PathOf(parent)));
    QQmlContext* context = source->creationContext();
    auto* item = qobject_cast<QQuickItem*>(
        source->beginCreate(context ? context : Stage::Get().Engine().rootContext()));
    if (!item)
        throw Error("A template does not make an item: " + source->errorString());
    // Between beginCreate and completeCreate, so that bindings and completion handlers already see
    // the parent and the initial properties. The first call sets the owner that deletes the item,
    // the second its place in the visual tree.
    item->setParent(parent);
    item->setParentItem(parent);
    source->setInitialProperties(item, properties);
    source->completeCreate();
    KeepNestedLayoutsArranged(item);
    Stage::Get().Refresh(item);
    return item;
}

void Destroy(QQuickItem* item) {
    Stage::Get().Destroy(item);
}

void KeepAcrossScenes(QQuickItem* item) {
    QQuickItem* root = Stage::Get().Root();
    // Both parents must move: an item still owned by something in the old scene would be deleted
    // with it.
    item->setParent(root);
    item->setParentItem(root);
}
