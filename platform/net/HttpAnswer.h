#pragma once

#include <QByteArray>

/// Reads an HTTP/1.1 answer as its bytes arrive: the status line, the headers, then a body sized by its
/// length, by chunks, or by the end of the connection. Interim answers (1xx) are skipped.
class HttpAnswer {
public:
    /// False once the answer cannot be read; it stays so.
    bool Feed(QByteArrayView bytes);
    /// The connection has ended. A body that runs to the end is whole then.
    void Close();

    bool IsWhole() const { return whole; }
    bool IsBroken() const { return broken; }
    /// Share of the body received, 0 to 1; 0 when its size is not known.
    double Received() const;

    int status = 0;
    QByteArray reason;
    QByteArray body;

private:
    bool ReadHead();
    bool ReadChunks();

    QByteArray pending;
    bool headRead = false, chunked = false, whole = false, broken = false;
    qint64 length = -1; ///< -1: runs to the end of the connection
};
