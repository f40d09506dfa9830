#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

/// Reads an HTTP/1.1 answer as its bytes arrive: the status line, the headers, then a body sized by its
/// length, by chunks, or by the end of the connection. Interim answers (1xx) are skipped. What it holds is
/// bounded: a head longer than `LONGEST_HEAD` or a chunk's line longer than `LONGEST_LINE` is refused at
/// once, and so is a body kept in memory that grows beyond `LARGEST_ANSWER`.
class HttpAnswer {
public:
    static constexpr qsizetype LONGEST_HEAD = 16 * 1024;
    static constexpr qsizetype LONGEST_LINE = 4 * 1024;

    /// Takes each piece of the body as it arrives; false when it cannot be kept, which breaks the answer.
    using Sink = std::function<bool(QByteArrayView)>;

    /// Without a sink the body is kept in `body`.
    explicit HttpAnswer(Sink sink = {}) : sink(std::move(sink)) {}

    /// False once the answer cannot be read; it stays so.
    bool Feed(QByteArrayView bytes);
    /// The connection has ended in order. A body that runs to the end is whole then.
    void Close();

    bool IsWhole() const { return whole; }
    bool IsBroken() const { return !problem.isEmpty(); }
    /// Why the answer is broken.
    const QString& Problem() const { return problem; }
    /// Whether the body's end is the connection's, which only an orderly close proves.
    bool RunsToTheEnd() const { return headRead && !chunked && length < 0; }
    /// Share of the body received, 0 to 1; 0 when its size is not known.
    double Received() const;
    qint64 BodySize() const { return received; }

    int status = 0;
    QByteArray reason;
    QByteArray body;

private:
    enum class Chunk { Size, Data, DataEnd };

    /// Each reads from `at` on, moves it past what it used, and stops when it needs more.
    bool ReadHead();
    void ReadChunks();
    void Deliver(QByteArrayView bytes);
    void Break(const QString& why);

    Sink sink;
    QByteArray pending;
    qsizetype at = 0; ///< where the unread part of `pending` begins
    bool headRead = false, chunked = false, whole = false;
    QString problem;
    qint64 length = -1; ///< -1: runs to the end of the connection
    qint64 received = 0;
    Chunk chunk = Chunk::Size;
    qint64 chunkLeft = 0;
};
