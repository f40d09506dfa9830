#pragma once

#include "platform/base/Installed.h"

#include <QPointF>
#include <QSet>
#include <QWindow>

/// The state of the keyboard and the pointer. It only watches: events still reach the controls.
class Input : public QObject, public Installed<Input> {
    Q_OBJECT
public:
    explicit Input(QWindow& window);

    /// The key went down for the current step. Auto-repeat is not a press.
    static bool WasPressed(Qt::Key key) { return Get().pressed == key; }
    static bool IsHeld(Qt::Key key) { return Get().held.contains(key); }
    /// In window coordinates.
    static QPointF PointerPosition() { return Get().pointer; }

signals:
    /// `WasPressed` holds while this is delivered.
    void KeyWentDown();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::optional<int> pressed;
    QSet<int> held;
    QPointF pointer;
};
