#pragma once

#include <QQmlEngine>
#include <QQuickItem>

/// What the scene layer knows of an item beyond its name: `Node.active: false`, `Node.tag: "scenefade"`.
/// An item without one is active. C++ uses the functions of Objects.h.
class Node : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Node is attached to an item.")
    QML_ATTACHED(Node)
    Q_PROPERTY(bool active READ IsActive WRITE SetActive NOTIFY activeChanged)
    Q_PROPERTY(QString tag MEMBER tag)
public:
    static Node* Find(const QObject* item) {
        return item->findChild<Node*>(QString(), Qt::FindDirectChildrenOnly);
    }
    /// Made on first use.
    static Node* qmlAttachedProperties(QObject* item);

    bool IsActive() const { return active && !destroyed; }
    void SetActive(bool value);

    QString tag;
    bool destroyed = false; ///< out of the scene, and deleted at the end of the step

signals:
    void activeChanged();

private:
    using QObject::QObject;

    bool active = true;
};
