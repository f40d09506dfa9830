/*
 * Accepts HTTP on the loopback address and passes each request to one handler as a plain Request.
 * Server overrides Qt's request hook, so no Qt routing takes place. The handler runs to its end
 * inside that hook, and its Response is written to the same socket before the next step.
 */
#include "tools/devbackend/Listener.h"

#include "platform/base/Error.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QTcpSocket>

namespace DevBackend {
namespace {

QString MethodOf(const QHttpServerRequest& request) {
    // The header wins over the method on the wire: a POST that carries "PATCH" here is routed as
    // PATCH.
    const QByteArray logical = request.value("X-HTTP-Method-Override");
    if (!logical.isEmpty())
        return logical;
    // The enum's key is spelled "Get" or "Post"; routes are written in capitals.
    return QString(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method())))
        .toUpper();
}

// The stock router decodes a path before it splits it, so an escaped "/" would change the route.
class Server final : public QAbstractHttpServer {
public:
    explicit Server(Listener::Handler handler) : handler(std::move(handler)) {}

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        const Response response = handler({.method = MethodOf(request),
                                           .path = request.url().path(QUrl::FullyEncoded),
                                           .query = request.query(),
                                           .authorization = request.value("Authorization"),
                                           .body = request.body()});
        // 0 is no HTTP status, so it can stand for a dropped connection: the client gets no status
        // line at all.
        if (response.status == Response::HANG_UP)
            socket->disconnectFromHost();
        else
            makeResponder(request, socket)
                .write(response.body, response.type, QHttpServerResponder::StatusCode(response.status));
        // True tells Qt that the request is dealt with. False would lead to missingHandler, which
        // writes nothing and would leave the client waiting.
        return true;
    }
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    Listener::Handler handler;
};

} // namespace

Listener::Listener(quint16 port, Handler handler) : server(std::make_unique<Server>(std::move(handler))) {
    // listen returns the bound port, and 0 means failure. A `port` of 0 is a valid request for any
    // free one.
    if (server->listen(QHostAddress::LocalHost, port) == 0)
        throw Error(QString("Cannot listen on port %1.").arg(port));
}

// Defined here because unique_ptr needs the complete server type to delete it.
Listener::~Listener() = default;

QString Listener::Origin() const {
    // Asks the server for its port, since the one requested may have been 0.
    return QString("http://127.0.0.1:%1").arg(server->serverPorts().first());
}

} // namespace DevBackend
