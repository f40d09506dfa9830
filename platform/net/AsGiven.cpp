#include "platform/net/AsGiven.h"

#include "platform/base/Activity.h"
#include "platform/base/Format.h"
#include "platform/net/ConnectionEnd.h"
#include "platform/net/HttpAnswer.h"
#include "platform/storage/Files.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QSslSocket>
#include <QUrl>

namespace {

/// What the socket reads ahead of the answer's reader: a slow disk holds back the network, not the memory.
constexpr qint64 READ_AHEAD = 1024 * 1024;

struct Transfer {
    std::shared_ptr<HttpExchange> exchange;
    bool isPut = false;
    std::unique_ptr<QFile> file; ///< where the body goes, when it goes to a file
    HttpAnswer answer;
    qint64 requestSize = 0, written = 0;
    bool isDone = false;
    Activity activity;
};

QByteArray RequestOf(const QUrl& url, const HttpRequest& request) {
    const bool isPut = request.method == HttpRequest::Method::Put;
    QByteArray bytes = (isPut ? "PUT " : "GET ") + TargetAsGiven(request.url) + " HTTP/1.1\r\n";
    bytes += "Host: " + HostHeaderOf(url) + "\r\nConnection: close\r\n";
    if (isPut)
        bytes += "Content-Length: " + QByteArray::number(request.body.size()) + "\r\n";
    for (const auto& [name, value] : request.headers)
        bytes += name + ": " + value + "\r\n";
    return bytes + "\r\n" + request.body;
}

/// Bytes written to a socket are only handed over, and over TLS to the cipher: they may never have gone out.
bool HasSentAll(const QAbstractSocket& socket, const Transfer& transfer) {
    const auto* secure = qobject_cast<const QSslSocket*>(&socket);
    return transfer.written >= transfer.requestSize && socket.bytesToWrite() == 0 &&
           (!secure || secure->encryptedBytesToWrite() == 0);
}

/// A signed storage address stores a file with 200, 201 or 204, and gives one with 200 alone: any other
/// success, a 206 or a 202 say, is not the file.
bool IsCarriedOut(const Transfer& transfer) {
    const int status = transfer.answer.status;
    return transfer.isPut ? status == 200 || status == 201 || status == 204 : status == 200;
}

/// What the exchange came to when the answer or the connection ended.
HttpResponse Outcome(const Transfer& transfer, bool hasSentAll, const QString& connectionError) {
    const HttpAnswer& answer = transfer.answer;
    if (answer.IsBroken())
        return {.error = answer.Problem()};
    if (!answer.IsWhole())
        return {.error = connectionError};
    if (!IsCarriedOut(transfer))
        return {answer.status, answer.body,
                Format("HTTP {0} {1}", answer.status, QString(answer.reason)).trimmed()};
    // A server that takes part of an upload may still say that it has it all; the file must then stay.
    if (transfer.isPut && !hasSentAll)
        return {answer.status, {}, "The server answered before it had the whole request."};
    if (transfer.file) {
        try {
            Files::Flush(*transfer.file);
        } catch (const Error&) {
            return {answer.status, {}, "LocalDataError"};
        }
    }
    return {answer.status, answer.body, {}};
}

void Finish(QAbstractSocket& socket, Transfer& transfer, HttpResponse response) {
    if (std::exchange(transfer.isDone, true))
        return;
    if (transfer.file) {
        transfer.file->close();
        if (!response.error.isEmpty())
            transfer.file->remove();
    }
    transfer.exchange->response = std::move(response);
    transfer.exchange->isDone = true;
    socket.disconnect();
    socket.abort();
    socket.deleteLater();
}

/// The body's file, opened anew; none when it is not asked for.
std::unique_ptr<QFile> FileFor(const HttpRequest& request, QString& error) {
    if (request.saveTo.isEmpty())
        return nullptr;
    auto file = std::make_unique<QFile>(request.saveTo);
    try {
        Files::OpenNew(*file);
    } catch (const Error&) {
        error = "LocalDataError";
    }
    return file;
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

QByteArray HostHeaderOf(const QUrl& url) {
    const QHostAddress literal(url.host());
    QByteArray host = literal.isNull() ? QUrl::toAce(url.host()) : url.host().toLatin1();
    if (literal.protocol() == QAbstractSocket::IPv6Protocol)
        host = '[' + host + ']';
    if (const int port = url.port(); port >= 0)
        host += ':' + QByteArray::number(port);
    return host;
}

void SendAsGiven(QObject& owner, const QUrl& url, const HttpRequest& request,
                 const std::shared_ptr<HttpExchange>& exchange) {
    QString unwritable;
    auto file = FileFor(request, unwritable);
    if (!unwritable.isEmpty()) {
        *exchange = {.isDone = true, .response = {.error = unwritable}};
        return;
    }
    const bool isSecure = url.scheme() == "https";
    QAbstractSocket* socket = isSecure ? new QSslSocket(&owner) : new QTcpSocket(&owner);
    socket->setReadBufferSize(READ_AHEAD);
    HttpAnswer::Sink sink;
    if (file)
        sink = [file = file.get()](QByteArrayView bytes) {
            return file->write(bytes.data(), bytes.size()) == bytes.size();
        };
    const auto transfer =
        std::make_shared<Transfer>(Transfer{.exchange = exchange,
                                            .isPut = request.method == HttpRequest::Method::Put,
                                            .file = std::move(file),
                                            .answer = HttpAnswer(std::move(sink))});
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
            Finish(*socket, *transfer, Outcome(*transfer, HasSentAll(*socket, *transfer), {}));
    });
    // A connection that ends, however it ends, ends the exchange; a body that runs to its end is whole only
    // when the peer ended it in order.
    const auto* end = new ConnectionEnd(*socket);
    const auto ended = [socket, transfer, end] {
        const bool hasSentAll = HasSentAll(*socket, *transfer);
        if (socket->isOpen())
            transfer->answer.Feed(socket->readAll());
        if (end->IsOrderly())
            transfer->answer.Close();
        const bool closed = socket->error() == QAbstractSocket::RemoteHostClosedError ||
                            socket->error() == QAbstractSocket::UnknownSocketError;
        Finish(*socket, *transfer,
               Outcome(*transfer, hasSentAll, closed ? QString("Connection closed") : socket->errorString()));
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
