#pragma once

#include <QMetaMethod>
#include <functional>

/// Connects a signal that is only known by name to a function. It lives as long as the sender.
class Relay : public QObject {
    Q_OBJECT
public:
    static QMetaObject::Connection Connect(QObject* sender, const QMetaMethod& signal,
                                           std::function<void()> call) {
        auto* relay = new Relay(sender, std::move(call));
        return connect(sender, signal, relay, staticMetaObject.method(staticMetaObject.methodOffset()));
    }

private:
    Relay(QObject* sender, std::function<void()> call) : QObject(sender), call(std::move(call)) {}
    Q_SLOT void Fire() { call(); }

    std::function<void()> call;
};
