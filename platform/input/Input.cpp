#include "platform/input/Input.h"

#include <QKeyEvent>

Input::Input(QWindow& window) {
    window.installEventFilter(this);
}

bool Input::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        held.clear();
    } else if (event->isPointerEvent()) {
        if (const auto& points = static_cast<QPointerEvent*>(event)->points(); !points.isEmpty())
            pointer = points.first().position();
    } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key() == Qt::Key_Backtab ? int(Qt::Key_Tab) : keyEvent->key();
        if (keyEvent->isAutoRepeat())
            return false;
        if (event->type() == QEvent::KeyRelease) {
            held.remove(key);
            return false;
        }
        held.insert(key);
        pressed = key;
        emit KeyWentDown();
        pressed.reset();
    }
    return false;
}
