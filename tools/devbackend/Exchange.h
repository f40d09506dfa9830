#pragma once

#include <QStringList>
#include <QUrlQuery>

namespace DevBackend {

struct Request {
    QString method; ///< the logical one, when the request overrides it
    QString path;   ///< percent-encoded
    QUrlQuery query;
    QByteArray authorization;
    QByteArray body;
};

struct Response {
    /// The status that stands for closing the connection without an answer.
    static constexpr int HANG_UP = 0;

    int status = 200;
    QByteArray body;
    QByteArray type = "application/json; charset=UTF-8";
};

} // namespace DevBackend
