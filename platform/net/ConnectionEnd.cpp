#include "platform/net/ConnectionEnd.h"

#include <QSslSocket>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

ConnectionEnd::ConnectionEnd(QAbstractSocket& socket) : QObject(&socket) {
    if (auto* secure = qobject_cast<QSslSocket*>(&socket);
        secure && QSslSocket::isFeatureSupported(QSsl::SupportedFeature::Alerts)) {
        // A TCP close or reset may come from anyone on the way; only the close notice is the peer's.
        needsNotice = true;
        connect(secure, &QSslSocket::alertReceived, this,
                [this](QSsl::AlertLevel, QSsl::AlertType type, const QString&) {
                    hasNotice = hasNotice || type == QSsl::AlertType::CloseNotify;
                });
    }
#ifdef Q_OS_UNIX
    // Qt reads a reset as an end of data and takes the pending error with it, then closes its descriptor.
    // A second descriptor keeps the connection, whose state still tells: after a FIN the peer is still
    // known, after a reset the connection is gone and has no peer.
    connect(&socket, &QAbstractSocket::connected, this, [this, &socket] {
        if (watched < 0)
            watched = ::fcntl(int(socket.socketDescriptor()), F_DUPFD_CLOEXEC, 0);
    });
#endif
}

ConnectionEnd::~ConnectionEnd() {
#ifdef Q_OS_UNIX
    if (watched >= 0)
        ::close(watched);
#endif
}

bool ConnectionEnd::IsOrderly() const {
    if (needsNotice)
        return hasNotice;
#ifdef Q_OS_UNIX
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    return watched >= 0 && ::getpeername(watched, reinterpret_cast<sockaddr*>(&peer), &size) == 0;
#else
    return true; // no way known here to tell a reset from a close
#endif
}
