#pragma once

#include "tools/devbackend/Exchange.h"

#include <functional>
#include <memory>

class QAbstractHttpServer;

namespace DevBackend {

/// Serves HTTP on 127.0.0.1, and nowhere else.
class Listener {
public:
    using Handler = std::function<Response(const Request&)>;

    /// Fails when the port is taken.
    Listener(quint16 port, Handler handler);
    ~Listener();

    /// "http://127.0.0.1:port".
    QString Origin() const;

private:
    std::unique_ptr<QAbstractHttpServer> server;
};

} // namespace DevBackend
