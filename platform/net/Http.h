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
};

struct HttpResponse {
    /// 0 when no whole answer arrived.
    int status = 0;
    QByteArray body;
    /// Empty exactly when the status is 2xx. Never holds the URL's query, which may be a signature.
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
