#pragma once

#include <QQmlComponent>
#include <QQuickItem>

// Scene objects are items named by `objectName`. A path such as "State/Game/Cue" steps over unnamed items,
// so layout wrappers are free. Lookups see inactive objects too. `Find...` fails when there is no such
// object, naming the path and the scene; `TryFind...` gives null.

/// The path's first name may lie anywhere; the shallowest match wins.
QQuickItem* Find(const QString& path);
QQuickItem* TryFind(const QString& path);
QQuickItem* FindChild(QQuickItem* parent, const QString& path);
QQuickItem* TryFindChild(QQuickItem* parent, const QString& path);
QQuickItem* FindWithTag(const QString& tag);
QList<QQuickItem*> FindAllWithTag(const QString& tag);

/// The child items, named or not, less those that have been destroyed.
QList<QQuickItem*> ChildrenOf(const QQuickItem* parent);
/// The nearest named objects below `parent`, in order.
QList<QQuickItem*> NamedChildrenOf(const QQuickItem* parent);
/// `root` and everything below it, parents first.
QList<QQuickItem*> TreeOf(QQuickItem* root);
QString PathOf(const QQuickItem* item);

/// An inactive object is hidden, and the components on and below it get no steps.
void SetActive(QQuickItem* item, bool active);
/// The object's own flag.
bool IsActive(const QQuickItem* item);
/// The object and all above it are active.
bool IsActiveInScene(const QQuickItem* item);

/// Clones a template as the last child of `parent`. Its components get their creation step at once
/// (when `parent` is active in the scene) and their start step before the next frame.
QQuickItem* Instantiate(QQmlComponent* source, QQuickItem* parent, const QVariantMap& properties = {});
/// Takes the object out of the scene and ends its components, routines and tweens. Safe from inside any of
/// them: the memory lasts to the end of the step.
void Destroy(QQuickItem* item);
void KeepAcrossScenes(QQuickItem* item);
