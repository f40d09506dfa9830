#include "platform/net/AsGiven.h"

#include "platform/base/Activity.h"
#include "platform/base/Format.h"
#include "platform/net/HttpAnswer.h"

#include <QRegularExpression>
#include <QSslSocket>
#include <QUrl>

namespace {

struct Transfer {
    std::shared_ptr<HttpExchange> exchange;
    HttpAnswer answer;
    qint64 requestSize = 0, written = 0;
    bool isDone = false;
    Activity activity;
};

QByteArray RequestOf(const QUrl& url, const HttpRequest& request) {
    const bool isPut = request.method == HttpRequest::Method::Put;
    QByteArray host = QUrl::toAce(url.host());
    if (host.contains(':'))
        host = '[' + host + ']';
    if (const int port = url.port(); port >= 0)
        host += ':' + QByteArray::number(port);

    QByteArray bytes = (isPut ? "PUT " : "GET ") + TargetAsGiven(request.url) + " HTTP/1.1\r\n";
    bytes += "Host: " + host + "\r\nConnection: close\r\n";
    if (isPut)
        bytes += "Content-Length: " + QByteArray::number(request.body.size()) + "\r\n";
    for (const auto& [name, value] : request.headers)
        bytes += name + ": " + value + "\r\n";
    return bytes + "\r\n" + request.body;
}

void Finish(QAbstractSocket& socket, Transfer& transfer, HttpResponse response) {
    if (std::exchange(transfer.isDone, true))
        return;
    transfer.exchange->response = std::move(response);
    transfer.exchange->isDone = true;
    socket.disconnect();
    socket.abort();
    socket.deleteLater();
}

/// What the exchange came to when the answer or the connection ended.
HttpResponse Outcome(const Transfer& transfer, const QString& connectionError) {
    const HttpAnswer& answer = transfer.answer;
    if (!answer.IsWhole())
        return {.error = answer.IsBroken() ? "The server's answer could not be read." : connectionError};
    const bool isSuccess = answer.status / 100 == 2;
    // A server that takes part of an upload may still say that it has it all; the file must then stay.
    if (isSuccess && transfer.written < transfer.requestSize)
        return {answer.status, {}, "The server answered before it had the whole request."};
    return {answer.status, answer.body,
            isSuccess ? QString() : Format("HTTP {0} {1}", answer.status, QString(answer.reason)).trimmed()};
}

} // namespace

QByteArray TargetAsGiven(const QString& url) {
    const QString address = url.section('#', 0, 0);
    const qsizetype authority = address.indexOf("//") + 2;
    const qsizetype path = address.indexOf(QRegularExpression("[/?]"), authority);
    QByteArray target = path < 0 ? QByteArray() : address.sliced(path).toUtf8();
    if (!target.startsWith('/'))
        target.prepend('/');
    QByteArray safe;
    for (const char byte : target) {
        const auto code = static_cast<unsigned char>(byte);
        safe +=
            code > 0x20 && code < 0x7f ? QByteArray(1, byte) : '%' + QByteArray(1, byte).toHex().toUpper();
    }
    return safe;
}

void SendAsGiven(QObject& owner, const QUrl& url, const HttpRequest& request,
                 const std::shared_ptr<HttpExchange>& exchange) {
    const bool isSecure = url.scheme() == "https";
    QAbstractSocket* socket = isSecure ? new QSslSocket(&owner) : new QTcpSocket(&owner);
    const auto transfer = std::make_shared<Transfer>(Transfer{.exchange = exchange});
    const QByteArray bytes = RequestOf(url, request);
    transfer->requestSize = bytes.size();

    const auto send = [socket, bytes] { socket->write(bytes); };
    QObject::connect(socket, &QAbstractSocket::bytesWritten, [transfer](qint64 count) {
        transfer->written += count;
        transfer->exchange->sent = double(transfer->written) / double(transfer->requestSize);
    });
    QObject::connect(socket, &QAbstractSocket::readyRead, [socket, transfer] {
        HttpAnswer& answer = transfer->answer;
        answer.Feed(socket->readAll());
        transfer->exchange->received = answer.Received();
        if (answer.IsWhole() || answer.IsBroken())
            Finish(*socket, *transfer, Outcome(*transfer, {}));
    });
    // A connection that ends, however it ends, ends the exchange.
    const auto ended = [socket, transfer] {
        if (socket->isOpen())
            transfer->answer.Feed(socket->readAll());
        transfer->answer.Close();
        const bool closed = socket->error() == QAbstractSocket::RemoteHostClosedError ||
                            socket->error() == QAbstractSocket::UnknownSocketError;
        Finish(*socket, *transfer,
               Outcome(*transfer, closed ? QString("Connection closed") : socket->errorString()));
    };
    QObject::connect(socket, &QAbstractSocket::errorOccurred, ended);
    QObject::connect(socket, &QAbstractSocket::disconnected, ended);

    const quint16 port = quint16(url.port(isSecure ? 443 : 80));
    if (auto* secure = qobject_cast<QSslSocket*>(socket)) {
        // The peer's certificate and name are verified; an error ends the connection.
        QObject::connect(secure, &QSslSocket::encrypted, send);
        secure->connectToHostEncrypted(url.host(), port);
    } else {
        QObject::connect(socket, &QAbstractSocket::connected, send);
        socket->connectToHost(url.host(), port);
    }
}
