#pragma once

#include <QNetworkAccessManager>
#include <memory>

struct HttpRequest {
    enum class Method { Get, Put };

    Method method;
    QString url; ///< already percent-encoded
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    /// Qt sends a request again when the connection closes without an answer. False forbids that for a `Put`.
    bool mayRepeat = true;
    /// The URL goes on the wire byte for byte, as a signed address must, and the request is never repeated.
    /// Its headers are the given ones, with Host, Connection and Content-Length.
    bool asGiven = false;
    /// With `asGiven`, the body goes into this file as it arrives, and never into memory. The file is there
    /// only when the exchange succeeded, with the whole body on the disk.
    QString saveTo;
};

/// The most that an answer kept in memory may hold; a larger one fails with "The server's answer is too
/// large.". No real answer comes near it.
inline constexpr qint64 LARGEST_ANSWER = 32 * 1024 * 1024;

struct HttpResponse {
    /// 0 when no whole answer arrived.
    int status = 0;
    QByteArray body;
    /// Empty exactly when the request was carried out: a status of 2xx, and as given, a PUT answered 200, 201
    /// or 204 once its last byte went out, a GET answered 200 with a body whose end is known. Never holds the
    /// URL's query, which may be a signature.
    QString error;
};

/// How a request stands. A routine waits until it `isDone`.
struct HttpExchange {
    double sent = 0;     ///< 0 to 1
    double received = 0; ///< 0 to 1
    bool isDone = false;
    HttpResponse response;
};

/// Sends requests, any number at once. Certificates are verified and redirects are not followed.
/// Destroying the client abandons its requests.
class HttpClient {
public:
    /// A URL that is not secure fails at once, without being sent.
    std::shared_ptr<const HttpExchange> Send(const HttpRequest& request);

    /// HTTPS, or HTTP that never leaves this machine.
    static bool IsSecure(const QUrl& url);
    static bool IsLoopback(const QUrl& url);

private:
    QNetworkAccessManager manager;
};
