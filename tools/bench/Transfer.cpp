// Peak memory of a 400 MB download from a storage address: the body goes to its file as it arrives.
#include "platform/base/Error.h"
#include "platform/net/Http.h"
#include "tools/bench/Bench.h"

#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

using namespace Bench;

// A whole number of the 1 MiB pieces, 400 of them, so the sending loop ends exactly at the
// announced Content-Length.
constexpr qint64 SIZE = 400LL * 1024 * 1024;

/// Serves SIZE bytes to each request, a piece at a time, so that the server holds little itself.
void Serve(QTcpServer& storage, const QByteArray& piece) {
    // Both arguments are captured by reference, so they must outlive the server's connections.
    QObject::connect(&storage, &QTcpServer::pendingConnectionAvailable, [&storage, &piece] {
        QTcpSocket* socket = storage.nextPendingConnection();
        // -1 until the request's header has ended, then the count of bytes queued so far.
        const auto sent = std::make_shared<qint64>(-1);
        const auto more = [socket, sent, &piece] {
            // Tops the socket up only while less than 4 MiB waits in it: the first call queues
            // four pieces and stops, and each bytesWritten brings it back for more.
            while (*sent >= 0 && *sent < SIZE && socket->bytesToWrite() < 4 * piece.size()) {
                socket->write(piece);
                *sent += piece.size();
            }
        };
        QObject::connect(socket, &QIODevice::readyRead, [socket, sent, more] {
            if (*sent < 0 && socket->readAll().contains("\r\n\r\n")) {
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(SIZE) + "\r\n\r\n");
                *sent = 0;
                // Starts the flow; after this, bytesWritten keeps it going.
                more();
            }
        });
        QObject::connect(socket, &QIODevice::bytesWritten, more);
    });
}

const bool added = AddGroup("transfer", [] {
    QTemporaryDir folder;
    const QByteArray piece(1024 * 1024, 'x');
    QTcpServer storage;
    if (!storage.listen(QHostAddress::LocalHost))
        throw Error("No port for the storage");
    Serve(storage, piece);
    HttpClient http;
    Idle(0.5);
    // VmHWM is a high-water mark that never falls by itself, so the later difference shows only
    // what the download adds above the peak so far. The server runs in this process, so its queued
    // pieces count too.
    const double atRest = Megabytes("VmHWM");

    const double start = Now();
    const auto exchange = http.Send({.method = HttpRequest::Method::Get,
                                     .url = QString("http://127.0.0.1:%1/rec.xdf").arg(storage.serverPort()),
                                     .asGiven = true,
                                     .saveTo = folder.filePath("rec.xdf")});
    WaitFor([&] { return exchange->isDone; }, 120);
    // The size is checked as well, so a short file fails even when no error was reported.
    if (!exchange->response.error.isEmpty() || QFileInfo(folder.filePath("rec.xdf")).size() != SIZE)
        throw Error("The download failed: " + exchange->response.error);
    Detail("seconds", Now() - start);
    Detail("at rest", atRest);
    Print("download_400mb_peak_rss_mb", Megabytes("VmHWM"));
    Print("download_400mb_above_rest_mb", Megabytes("VmHWM") - atRest);
});

} // namespace
