#pragma once

#include <QTcpServer>

/// A socket that shows what is on the wire, and answers with any bytes at all.
class RawServer {
public:
    RawServer();

    QString Origin() const { return "http://127.0.0.1:" + QString::number(server.serverPort()); }
    void Answer(int status, const QByteArray& body);
    /// From now on connections are refused.
    void Close() { server.close(); }

    /// Sent after each request; the connection is then closed.
    QByteArray answer;
    /// Drop the connection on a request's first bytes.
    bool cutsRequests = false;
    /// End the connection after the answer with a reset rather than in order.
    bool resets = false;
    /// Each whole request: its line, its headers and its body.
    QList<QByteArray> requests;

private:
    void Read(QTcpSocket& socket);

    QTcpServer server;
};
