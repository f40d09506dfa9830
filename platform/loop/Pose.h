#pragma once

#include <QQuickItem>

/// Moves and scales an item as it is drawn, so that tweens never fight its anchors or its layout.
class Pose : public QQuickTransform {
    Q_OBJECT
public:
    /// Made on first use.
    static Pose& Of(QQuickItem* item);

    void applyTo(QMatrix4x4* matrix) const override;
    using QQuickTransform::update;

    QPointF offset, scale{1, 1};
    QPointF offsetPunch, scalePunch; ///< added to the two above

private:
    explicit Pose(QQuickItem* item);
};
