/*
 * Collects requests as raw bytes on a local port and sends `answer` back to each. A connection
 * serves one request: Read runs whenever bytes arrive, waits until the request is whole, then
 * answers and ends the connection as the flags say.
 */
#include "tests/support/RawServer.h"

#include <QRegularExpression>
#include <QTcpSocket>
#include <sys/socket.h>

RawServer::RawServer() {
    Answer(200, "{}");
    // No port is given, so the system picks a free one, which Origin reports.
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Read(*socket); });
    });
}

void RawServer::Answer(int status, const QByteArray& body) {
    answer = "HTTP/1.1 " + QByteArray::number(status) +
             " Status\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
             "\r\n\r\n" + body;
}

void RawServer::Read(QTcpSocket& socket) {
    if (cutsRequests)
        return socket.abort();

    static const QRegularExpression length(R"(content-length: (\d+))",
                                           QRegularExpression::CaseInsensitiveOption);
    // Peeking leaves the bytes in the socket, so a request that arrives in pieces is measured
    // again from its start.
    const QByteArray bytes = socket.peek(socket.bytesAvailable());
    const qsizetype headersEnd = bytes.indexOf("\r\n\r\n");
    // With the blank line at 50 and a content length of 10, 64 bytes are needed. Without that
    // header the length counts as 0.
    if (headersEnd < 0 ||
        bytes.size() < headersEnd + 4 + length.match(bytes.first(headersEnd)).captured(1).toInt())
        return;
    requests << socket.readAll();
    socket.write(answer);
    if (resets) {
        // Lingering for no time makes closing send a reset in place of the orderly end.
        socket.flush();
        const linger abrupt{.l_onoff = 1, .l_linger = 0};
        setsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        return socket.abort();
    }
    socket.disconnectFromHost();
}
