#pragma once

#include "platform/base/Installed.h"
#include "platform/input/EventClock.h"

#include <QInputDevice>
#include <QPointF>
#include <QSet>
#include <QWindow>
#include <map>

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
    /// When the press being handled was made, on the monotonic clock: the key while `KeyWentDown` is
    /// delivered, the pointer while its press is delivered to the scene. Otherwise, now.
    static std::chrono::nanoseconds PressTime();

signals:
    /// `WasPressed` holds while this is delivered.
    void KeyWentDown();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool DeliverPointerPress(QObject* window, QPointerEvent* press);
    EventClock::Time Stamp(const QInputEvent* event);

    std::optional<int> pressed;
    std::optional<EventClock::Time> pressTime;
    QSet<int> held;
    QPointF pointer;
    bool delivering = false;
    std::map<QInputDevice::DeviceType, EventClock>
        clocks; ///< each kind of device may count from its own zero
};
