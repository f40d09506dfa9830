#include "platform/net/HttpAnswer.h"

#include "platform/net/Http.h"

#include <QList>

namespace {

constexpr auto UNREADABLE = "The server's answer could not be read.";

} // namespace

bool HttpAnswer::Feed(QByteArrayView bytes) {
    if (IsBroken() || whole)
        return !IsBroken();
    pending.append(bytes);
    while (!headRead && !IsBroken() && ReadHead()) {
    }
    if (headRead && !IsBroken() && !whole) {
        if (chunked) {
            ReadChunks();
        } else {
            QByteArrayView rest = QByteArrayView(pending).sliced(at);
            if (length >= 0)
                rest = rest.first(std::min<qint64>(rest.size(), length - received));
            at = pending.size(); // what comes after a stated length is of no use
            Deliver(rest);
            whole = !IsBroken() && length >= 0 && received == length;
        }
    }
    // Read bytes go at once, so that a long body never gathers here.
    pending.remove(0, at);
    at = 0;
    return !IsBroken();
}

/// Returns whether a head was read; an interim one leaves `headRead` false for the next.
bool HttpAnswer::ReadHead() {
    const QByteArrayView rest = QByteArrayView(pending).sliced(at);
    const qsizetype end = rest.first(std::min(rest.size(), LONGEST_HEAD)).indexOf("\r\n\r\n");
    if (end < 0) {
        if (rest.size() >= LONGEST_HEAD)
            Break(UNREADABLE);
        return false;
    }
    const QList<QByteArray> lines = rest.first(end).toByteArray().split('\n');
    at += end + 4;

    const QList<QByteArray> statusLine = lines[0].trimmed().split(' ');
    bool isNumber = false;
    status =
        statusLine.size() > 1 && statusLine[0].startsWith("HTTP/1.") ? statusLine[1].toInt(&isNumber) : 0;
    if (!isNumber || status < 100 || status > 999) {
        Break(UNREADABLE);
        return false;
    }
    reason = statusLine.mid(2).join(' ');
    if (status < 200)
        return true; // an interim answer; the real one follows

    // Every header of a name counts, in order: a second one adds to the first, and never replaces it.
    QByteArrayList codings;
    std::optional<qint64> stated;
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.first(std::max<qsizetype>(colon, 0)).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "transfer-encoding") {
            for (const QByteArray& coding : value.toLower().split(','))
                if (const QByteArray trimmed = coding.trimmed(); !trimmed.isEmpty() && trimmed != "identity")
                    codings << trimmed;
        } else if (name == "content-length") {
            const qint64 size = value.toLongLong(&isNumber);
            if (!isNumber || size < 0 || (stated && *stated != size)) {
                Break(UNREADABLE);
                return false;
            }
            stated = size;
        }
    }
    // Only chunks are undone here: a body in any other coding is not the bytes that were stored.
    if (!codings.isEmpty() && codings != QByteArrayList{"chunked"}) {
        Break(UNREADABLE);
        return false;
    }
    chunked = !codings.isEmpty(); // a length beside chunks says nothing
    length = chunked ? -1 : stated.value_or(-1);
    if (status == 204 || status == 304) {
        chunked = false;
        length = 0;
    }
    headRead = true;
    whole = !chunked && length == 0;
    return true;
}

void HttpAnswer::ReadChunks() {
    while (!whole && !IsBroken()) {
        const QByteArrayView rest = QByteArrayView(pending).sliced(at);
        if (chunk == Chunk::Data) {
            const QByteArrayView piece = rest.first(std::min<qint64>(rest.size(), chunkLeft));
            if (piece.isEmpty())
                return;
            at += piece.size();
            chunkLeft -= piece.size();
            Deliver(piece);
            if (chunkLeft == 0)
                chunk = Chunk::DataEnd;
            continue;
        }
        if (chunk == Chunk::DataEnd) {
            if (rest.size() < 2)
                return;
            if (!rest.startsWith("\r\n"))
                return Break(UNREADABLE);
            at += 2;
            chunk = Chunk::Size;
            continue;
        }
        // A line that does not end soon is refused, rather than searched again with every read.
        const qsizetype lineEnd = rest.first(std::min(rest.size(), LONGEST_LINE)).indexOf("\r\n");
        if (lineEnd < 0) {
            if (rest.size() >= LONGEST_LINE)
                Break(UNREADABLE);
            return;
        }
        bool isNumber = false;
        const qint64 size =
            rest.first(lineEnd).toByteArray().split(';')[0].trimmed().toLongLong(&isNumber, 16);
        if (!isNumber || size < 0)
            return Break(UNREADABLE);
        at += lineEnd + 2;
        if (size == 0) {
            whole = true; // trailers, if any, are of no use here
            return;
        }
        chunk = Chunk::Data;
        chunkLeft = size;
    }
}

void HttpAnswer::Deliver(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return;
    received += bytes.size();
    if (sink) {
        if (!sink(bytes))
            Break("LocalDataError");
    } else if (received > LARGEST_ANSWER) {
        Break("The server's answer is too large.");
    } else {
        body.append(bytes);
    }
}

void HttpAnswer::Break(const QString& why) {
    if (problem.isEmpty())
        problem = why;
}

void HttpAnswer::Close() {
    if (RunsToTheEnd() && !IsBroken())
        whole = true;
}

double HttpAnswer::Received() const {
    return length > 0 ? std::min(1.0, double(received) / double(length)) : 0;
}
