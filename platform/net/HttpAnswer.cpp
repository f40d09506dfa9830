#include "platform/net/HttpAnswer.h"

#include <QList>

namespace {

constexpr qsizetype LONGEST_HEAD = 64 * 1024;

} // namespace

bool HttpAnswer::Feed(QByteArrayView bytes) {
    if (broken || whole)
        return !broken;
    pending.append(bytes);
    while (!headRead && !broken && ReadHead()) {
    }
    if (broken || !headRead)
        return !broken;
    if (chunked)
        return ReadChunks() || !broken;

    body.append(pending);
    pending.clear();
    if (length >= 0 && body.size() >= length) {
        body.truncate(length);
        whole = true;
    }
    return true;
}

/// Returns whether a head was read; an interim one leaves `headRead` false for the next.
bool HttpAnswer::ReadHead() {
    const qsizetype end = pending.indexOf("\r\n\r\n");
    if (end < 0) {
        broken = pending.size() > LONGEST_HEAD;
        return false;
    }
    const QList<QByteArray> lines = pending.first(end).split('\n');
    pending.remove(0, end + 4);

    const QList<QByteArray> statusLine = lines[0].trimmed().split(' ');
    bool isNumber = false;
    status =
        statusLine.size() > 1 && statusLine[0].startsWith("HTTP/1.") ? statusLine[1].toInt(&isNumber) : 0;
    if (!isNumber || status < 100 || status > 999) {
        broken = true;
        return false;
    }
    reason = statusLine.mid(2).join(' ');
    if (status < 200)
        return true; // an interim answer; the real one follows

    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.first(std::max<qsizetype>(colon, 0)).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "transfer-encoding")
            chunked = value.toLower().contains("chunked");
        else if (name == "content-length")
            length = value.toLongLong(&isNumber);
        if (name == "content-length" && (!isNumber || length < 0)) {
            broken = true;
            return false;
        }
    }
    if (status == 204 || status == 304)
        length = 0;
    headRead = true;
    whole = !chunked && length == 0;
    return true;
}

bool HttpAnswer::ReadChunks() {
    while (!whole) {
        const qsizetype lineEnd = pending.indexOf("\r\n");
        if (lineEnd < 0)
            return true;
        bool isNumber = false;
        const qint64 size = pending.first(lineEnd).split(';')[0].trimmed().toLongLong(&isNumber, 16);
        if (!isNumber || size < 0) {
            broken = true;
            return false;
        }
        if (size == 0) {
            whole = true; // trailers, if any, are of no use here
            return true;
        }
        if (size > pending.size() - lineEnd - 2 - 2) // written so that no size can overflow it
            return true;
        body.append(pending.sliced(lineEnd + 2, size));
        pending.remove(0, lineEnd + 2 + size + 2);
    }
    return true;
}

void HttpAnswer::Close() {
    if (headRead && !chunked && length < 0 && !broken)
        whole = true;
}

double HttpAnswer::Received() const {
    return length > 0 ? std::min(1.0, double(body.size()) / double(length)) : 0;
}
