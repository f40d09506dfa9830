#pragma once

#include <QObject>

class QAbstractSocket;

/// Tells how the peer ended a connection, which the socket reports alike for an orderly end and a reset.
/// In order means, over TLS, with the peer's close notice where the TLS backend reports alerts; otherwise,
/// and over plain TCP, with the peer's FIN and no reset. Only an orderly end proves that a body which runs
/// to the end of the connection is whole.
class ConnectionEnd : public QObject {
public:
    /// Watches `socket` from when it connects; it is the socket's child.
    explicit ConnectionEnd(QAbstractSocket& socket);
    ~ConnectionEnd() override;

    /// Once the socket has reported that the connection ended: whether the peer ended it in order.
    bool IsOrderly() const;

private:
    /// A second descriptor of the connection: Qt closes its own at the end, and with it what the end was.
    int watched = -1;
    bool needsNotice = false, hasNotice = false;
};
