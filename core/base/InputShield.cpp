/*
 * Blocks new key presses and taps by putting an event filter on the cover's window. The filter
 * object is a named child of the cover, and its presence is the only record that the shield is up.
 */
#include "core/base/InputShield.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

const QString NAME = "InputShield";

// Releases pass, or a key would count as held for ever.
class Shield : public QObject {
    // Returning true stops the event before the window handles it.
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        return type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
               type == QEvent::MouseButtonDblClick || type == QEvent::TouchBegin;
    }
};

QObject* ShieldOf(const QQuickItem* cover) {
    return cover->findChild<QObject*>(NAME, Qt::FindDirectChildrenOnly);
}

} // namespace

void InputShield::Raise(QQuickItem* cover) {
    // Raising twice adds no second filter, so one `Lower` is enough.
    if (ShieldOf(cover))
        return;
    auto* shield = new Shield;
    shield->setObjectName(NAME);
    shield->setParent(cover);
    cover->window()->installEventFilter(shield);
}

bool InputShield::IsRaised(const QQuickItem* cover) {
    return ShieldOf(cover) != nullptr;
}

void InputShield::Lower(QQuickItem* cover) {
    // Deleting the filter also removes it from the window; deleting null does nothing.
    delete ShieldOf(cover);
}
