#pragma once

#include "platform/scene/Component.h"

#include <any>
#include <map>

/// Events between subsystems, by name. Delivery is at once and in the order of adding.
class EventNotificationCenter : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    template <typename Target>
    using Operation = void (Target::*)(const std::any& payload);

    template <typename Target>
    void AddListener(const QString& event, Target* target, Operation<Target> operation) {
        listeners[event].push_back({target, operation, std::bind_front(operation, target)});
    }

    /// Removes the first listener with that target and operation, if any.
    template <typename Target>
    void RemoveListener(const QString& event, Target* target, Operation<Target> operation) {
        auto& list = listeners[event];
        const auto found = std::ranges::find_if(list, [&](const Listener& listener) {
            const auto* added = std::any_cast<Operation<Target>>(&listener.operation);
            return listener.target == target && added && *added == operation;
        });
        if (found != list.end())
            list.erase(found);
    }

    /// A listener's failure ends the delivery and reaches the poster.
    void Notify(const QString& event, const std::any& payload = {});

private:
    struct Listener {
        QPointer<QObject> target;
        std::any operation;
        std::function<void(const std::any&)> call;
    };

    std::map<QString, std::vector<Listener>> listeners;
};
