/*
 * Sends a request and returns at once with a shared exchange that is filled in as the transfer
 * proceeds. An address that fails `IsSecure` gets an exchange that is already done. Otherwise the
 * request goes to `SendAsGiven` or to Qt's client, whose signal handlers hold the exchange, update
 * its progress and set its response before marking it done.
 */
#include "platform/net/Http.h"

#include "platform/base/Activity.h"
#include "platform/base/Format.h"
#include "platform/net/AsGiven.h"

#include <QHostAddress>
#include <QNetworkReply>

namespace {

constexpr auto TOO_LARGE = "The server's answer is too large.";

/// A body that cannot be rewound, which is the only way to keep Qt from sending it twice.
class SingleUseBody : public QIODevice {
public:
    explicit SingleUseBody(QByteArray bytes) : bytes(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    qint64 size() const override { return bytes.size(); }
    // Only a seek to the current position succeeds. Once bytes have been read, going back to 0
    // fails, and Qt ends the reply with `ContentReSendError` instead of sending again.
    bool seek(qint64 position) override { return position == pos(); }

protected:
    qint64 readData(char* data, qint64 capacity) override {
        const qint64 count = std::min(capacity, size() - pos());
        std::copy_n(bytes.constData() + pos(), count, data);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes;
};

QNetworkRequest Prepare(const QUrl& url, const HttpRequest& request) {
    QNetworkRequest prepared(url);
    // A redirect would take a token or a participant's data to an address that nobody checked.
    prepared.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : request.headers)
        prepared.setRawHeader(name, value);
    return prepared;
}

QNetworkReply* Start(QNetworkAccessManager& manager, const QUrl& url, const HttpRequest& request) {
    const QNetworkRequest prepared = Prepare(url, request);
    if (request.method == HttpRequest::Method::Get)
        return manager.get(prepared);
    // Given as plain bytes, the body can be read again from its start, so Qt is free to repeat the
    // request.
    if (request.mayRepeat)
        return manager.put(prepared, request.body);

    auto* body = new SingleUseBody(request.body);
    QNetworkReply* reply = manager.put(prepared, body);
    // Qt reads the body while the upload runs, so it must live as long as the reply, which now
    // deletes it.
    body->setParent(reply);
    return reply;
}

HttpResponse Outcome(QNetworkReply& reply) {
    if (reply.error() == QNetworkReply::ContentReSendError)
        return {.error = "Connection closed"};

    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool isSuccess = status / 100 == 2;
    const bool failed = reply.error() != QNetworkReply::NoError;
    // A 200 that breaks off midway is a failure, since its body is incomplete. A 404 also sets an
    // error, but one above the network range, so it is kept as an answer with its status and body.
    const bool brokeOff = failed && (isSuccess || reply.error() <= QNetworkReply::UnknownNetworkError);
    if (status == 0 || brokeOff)
        return {.error = reply.errorString().section('?', 0, 0)};

    const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    return {status, reply.readAll(),
            isSuccess ? QString() : Format("HTTP {0} {1}", status, reason).trimmed()};
}

// Qt gives -1 for a total it does not know, and the share then stays 0.
double Share(qint64 part, qint64 whole) {
    return whole > 0 ? double(part) / double(whole) : 0;
}

} // namespace

std::shared_ptr<const HttpExchange> HttpClient::Send(const HttpRequest& request) {
    const auto exchange = std::make_shared<HttpExchange>();
    const QUrl url(request.url);
    if (!IsSecure(url)) {
        *exchange = {.isDone = true, .response = {.error = "The server's address is not secure."}};
        return exchange;
    }

    if (request.asGiven) {
        SendAsGiven(manager, url, request, exchange);
        return exchange;
    }
    Q_ASSERT(request.saveTo.isEmpty()); // only an answer sent as given goes to a file
    QNetworkReply* reply = Start(manager, url, request);
    const auto tooLarge = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::uploadProgress,
                     [exchange](qint64 part, qint64 whole) { exchange->sent = Share(part, whole); });
    // Refused as soon as it says or shows that it is too large, before it is held whole.
    QObject::connect(
        reply, &QNetworkReply::downloadProgress, [exchange, reply, tooLarge](qint64 part, qint64 whole) {
            exchange->received = Share(part, whole);
            // Without a stated length `whole` is -1, and the bytes counted so far decide. The flag
            // is set before `abort`, because that call emits `finished`, whose handler reads it.
            if ((part > LARGEST_ANSWER || whole > LARGEST_ANSWER) && !std::exchange(*tooLarge, true))
                reply->abort();
        });
    QObject::connect(reply, &QNetworkReply::finished, [exchange, reply, tooLarge, activity = Activity()] {
        exchange->response = *tooLarge ? HttpResponse{.error = TOO_LARGE} : Outcome(*reply);
        exchange->isDone = true;
        // The reply is still emitting its signal here, so it is deleted later, from the event
        // loop.
        reply->deleteLater();
    });
    return exchange;
}

bool HttpClient::IsSecure(const QUrl& url) {
    // Plain http is accepted only for an address on this machine.
    return url.isValid() && (url.scheme() == "https" || (url.scheme() == "http" && IsLoopback(url)));
}

bool HttpClient::IsLoopback(const QUrl& url) {
    // "localhost" is a name, which `QHostAddress` does not resolve, so it is compared as text.
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}
