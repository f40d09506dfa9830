#pragma once

#include <QQuickPaintedItem>

/// A ring filled clockwise from the top. Painted, so that its edge is smooth on every renderer.
class RingArc : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fill MEMBER fill NOTIFY changed)
    Q_PROPERTY(double thickness MEMBER thickness NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed)

public:
    RingArc();
    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    double fill = 1;
    double thickness = 4;
    QColor color;
};
