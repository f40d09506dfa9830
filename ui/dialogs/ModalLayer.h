#pragma once

#include <QPointer>
#include <QQuickItem>

/// While it can be seen, neither the pointer nor the keyboard reaches what lies under it.
class ModalLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    ModalLayer();

signals:
    /// Escape or a phone's back key was pressed.
    void dismissed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void hoverMoveEvent(QHoverEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->setAccepted(isOpen); }

private:
    void FollowVisibility();
    void MoveFocus(bool forward);

    bool isOpen = false;
    QPointer<QQuickItem> focusBefore;
};
