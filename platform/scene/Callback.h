#pragma once

#include "platform/base/Log.h"

#include <QPointer>
#include <functional>

/// Not null, and not a component that has been destroyed.
bool IsAlive(const QObject* owner);

/// A call for later that is dropped when its owner has gone by then: `{this, [this](int count) { ... }}` or
/// `{this, &Screen::DidLoad}`. An empty one does nothing. An exception ends the call, not its caller.
template <typename... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(const QObject* owner, std::function<void(Args...)> call) : owner(owner), call(std::move(call)) {}
    template <typename Owner, typename Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(Owner* owner, Method method) : Callback(owner, std::bind_front(method, owner)) {}

    explicit operator bool() const { return bool(call); }

    void operator()(Args... arguments) const {
        if (call && IsAlive(owner))
            Guarded([&] { call(std::forward<Args>(arguments)...); });
    }

private:
    QPointer<const QObject> owner;
    std::function<void(Args...)> call;
};
