/*
 * Keeps input to itself while the layer is visible and not fully transparent. Changes of
 * visibility and of opacity both lead to `FollowVisibility`, which flips `isOpen`, takes or
 * releases the pointer and the focus, and adds or removes an event filter on the window. The
 * filter turns Tab into `MoveFocus`.
 */
#include "ui/dialogs/ModalLayer.h"

#include <QQuickWindow>

ModalLayer::ModalLayer() {
    // For a focus scope `hasActiveFocus` is also true while a descendant has the focus, which the
    // tests below rely on.
    setFlag(ItemIsFocusScope);
    connect(this, &QQuickItem::visibleChanged, this, &ModalLayer::FollowVisibility);
    connect(this, &QQuickItem::opacityChanged, this, &ModalLayer::FollowVisibility);
}

void ModalLayer::FollowVisibility() {
    // A fade changes the opacity many times, but only crossing zero matters: 0 to 0.1 opens the
    // layer, 0.1 to 0.2 returns here.
    if (!window() || isOpen == (isVisible() && opacity() > 0))
        return;
    isOpen = !isOpen;
    setAcceptedMouseButtons(isOpen ? Qt::AllButtons : Qt::NoButton);
    setAcceptHoverEvents(isOpen);
    if (isOpen) {
        window()->installEventFilter(this);
        // Focus that is already inside leaves nothing to give back later.
        focusBefore = hasActiveFocus() ? nullptr : window()->activeFocusItem();
        forceActiveFocus();
        return;
    }
    window()->removeEventFilter(this);
    // Read before `setFocus(false)` takes the focus away. If it had already moved elsewhere, it is
    // left there.
    const bool hadFocus = hasActiveFocus();
    setFocus(false);
    if (hadFocus && focusBefore && focusBefore->isVisible())
        focusBefore->forceActiveFocus();
}

// Controls move the focus themselves before their parents see the key, so Tab is caught at the window.
bool ModalLayer::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !hasActiveFocus())
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    if (press->key() != Qt::Key_Tab && press->key() != Qt::Key_Backtab)
        return false;
    MoveFocus(press->key() == Qt::Key_Tab && !press->modifiers().testFlag(Qt::ShiftModifier));
    return true;
}

void ModalLayer::MoveFocus(bool forward) {
    // Ends the walk once the chain comes round to an item already seen, as it does when nothing
    // inside the layer can take the focus.
    QSet<QQuickItem*> passed;
    for (QQuickItem* item = window()->activeFocusItem(); item && !passed.contains(item);) {
        passed << item;
        item = item->nextItemInFocusChain(forward);
        if (isAncestorOf(item)) {
            item->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void ModalLayer::keyPressEvent(QKeyEvent* event) {
    // Accepted while open, or the key would go on to the parent items.
    event->setAccepted(isOpen);
    if (isOpen && (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back))
        emit dismissed();
}
