/*
 * Watches one window through an event filter and keeps the held keys, the pointer position and the
 * time of the press being handled. Key and pointer events are dated by a clock for their type of
 * device, so a press is timed by when it was made. A pointer press is delivered from inside the
 * filter, so that its time is set for as long as the delivery lasts.
 */
#include "platform/input/Input.h"

#include "platform/base/Clock.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

Input::Input(QWindow& window) {
    window.installEventFilter(this);
}

std::chrono::nanoseconds Input::PressTime() {
    return Get().pressTime.value_or(Clock::Get().Monotonic());
}

EventClock::Time Input::Stamp(const QInputEvent* event) {
    const QInputDevice* device = event->device();
    EventClock& clock = clocks[device ? device->type() : QInputDevice::DeviceType::Unknown];
    return clock.Stamp(event->timestamp(), Clock::Get().Monotonic());
}

bool Input::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        held.clear();
    } else if (event->isPointerEvent()) {
        auto* pointerEvent = static_cast<QPointerEvent*>(event);
        if (const auto& points = pointerEvent->points(); !points.isEmpty())
            pointer = points.first().position();
        if (delivering)
            return false;
        if (pointerEvent->isBeginEvent())
            return DeliverPointerPress(watched, pointerEvent);
        Stamp(pointerEvent); // every event teaches its clock
    } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        // Shift+Tab arrives as Backtab. Mapping it on press and release alike lets the release
        // remove what the press inserted, even if Shift changed in between.
        const int key = keyEvent->key() == Qt::Key_Backtab ? int(Qt::Key_Tab) : keyEvent->key();
        const EventClock::Time madeAt = Stamp(keyEvent);
        if (keyEvent->isAutoRepeat())
            return false;
        if (event->type() == QEvent::KeyRelease) {
            held.remove(key);
            return false;
        }
        held.insert(key);
        const QScopedValueRollback during(pressTime, std::optional(madeAt));
        pressed = key;
        emit KeyWentDown();
        pressed.reset();
    }
    return false;
}

// The scene acts on a press while the window delivers it, and nothing marks the end of that delivery but
// its return, so the press is delivered here, with its time in place.
bool Input::DeliverPointerPress(QObject* window, QPointerEvent* press) {
    const QScopedValueRollback madeAt(pressTime, std::optional(Stamp(press)));
    const QScopedValueRollback inside(delivering, true);
    // Calling event() directly passes by the event filters, so this press does not come back here.
    // The true returned afterwards keeps Qt from delivering it twice.
    window->event(press);
    return true;
}
