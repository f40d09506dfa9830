/*
 * Delivers an event over a copy of its listener list, so listeners may subscribe or unsubscribe
 * meanwhile.
 */
#include "core/base/EventNotificationCenter.h"

void EventNotificationCenter::Notify(const QString& event, const std::any& payload) {
    for (const Listener& listener : std::vector(listeners[event]))
        if (IsAlive(listener.target))
            listener.call(payload);
}
