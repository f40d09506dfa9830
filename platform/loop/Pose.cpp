/*
 * Draws an item moved and scaled about its centre, through a transform kept as the item's child.
 */
#include "platform/loop/Pose.h"

#include <QMatrix4x4>

Pose::Pose(QQuickItem* item) : QQuickTransform(item) {
    appendToItem(item);
    connect(item, &QQuickItem::widthChanged, this, &Pose::update);
    connect(item, &QQuickItem::heightChanged, this, &Pose::update);
}

Pose& Pose::Of(QQuickItem* item) {
    Pose* pose = item->findChild<Pose*>(QString(), Qt::FindDirectChildrenOnly);
    return *(pose ? pose : new Pose(item));
}

void Pose::applyTo(QMatrix4x4* matrix) const {
    const auto* item = static_cast<const QQuickItem*>(parent());
    const QVector3D centre(QPointF(item->width(), item->height()) / 2);
    // Points pass through these calls from last to first, so the offset is added after the scaling
    // and is not scaled itself.
    matrix->translate(centre + QVector3D(offset + offsetPunch));
    matrix->scale(float(scale.x() + scalePunch.x()), float(scale.y() + scalePunch.y()));
    matrix->translate(-centre);
}
