/*
 * Carries out one backend call as a coroutine and turns its result into either a JSON answer or a
 * `QVException` for the callback. A missing login or a transport failure ends the call early;
 * otherwise the body is parsed and judged together with the status. Each path through
 * `HandleRequest` calls the callback once.
 */
#include "core/api/WorkHorse.h"

#include "core/api/TrafficLog.h"
#include "core/session/LoginSession.h"
#include "platform/net/Http.h"
#include "platform/records/RecordJson.h"

namespace API {
namespace {

using Records::Member;

constexpr auto JSON_TYPE = "application/json; charset=UTF-8";

// Strings are taken as they are, since `dump` would put quotes around them; other values become
// JSON text.
QString TextOf(const Json& value) {
    return value.is_string() ? value.get<QString>() : QString::fromStdString(value.dump());
}

// The first candidate that is not null wins. A body with code "InvalidParameterException" and
// message {"message": "Bad id"} gives "Bad id"; with another code, that code is the text. A
// `message` object without a message or name of its own is shown as JSON.
QVException MessageOf(const Json& body) {
    QStringList replacements;
    if (const Json params = Member(body, "params"); params.is_array())
        std::ranges::transform(params, std::back_inserter(replacements), TextOf);

    // This code says nothing by itself; its message does.
    const Json code = Member(body, "code") == "InvalidParameterException" ? Json() : Member(body, "code");
    const Json& message = Member(body, "message");
    for (const Json& text :
         {code, Member(message, "message"), Member(message, "name"), message, Member(body, "name")}) {
        if (!text.is_null())
            return QVException(TextOf(text), replacements);
    }
    // Reached when no candidate has a value; a message under `cause` then selects the second text.
    return QVException(Member(Member(body, "cause"), "message").is_null()
                           ? "Something isn't right. Try again later."
                           : "Critical server-side error. Contact developer with details of the study you're "
                             "trying to create.",
                       replacements, QVException::Severity::CRITICAL);
}

/// `status` is kept with the failure: with 200 the backend has carried the call out, whatever its answer.
QVException ErrorFrom(const Json& body, int status) {
    QVException error = MessageOf(body);
    error.status = status;
    return error;
}

} // namespace

// The texts are taken by value because the coroutine still uses them after its wait. `login` is
// read only before the wait.
Routine WorkHorse::HandleRequest(HttpClient& http, QString url, QByteArray payload, APIDelegate callback,
                                 QByteArray method, const LoginSession* login) {
    // Every call travels as PUT, with the real method in the override header.
    HttpRequest request{
        .method = HttpRequest::Method::Put,
        .url = url,
        .headers = {{"X-HTTP-Method-Override", method}, {"accept", JSON_TYPE}, {"content-type", JSON_TYPE}},
        .body = payload,
        .mayRepeat = false}; // a second sign-up, post or like is not the same as one
    if (login && (login->uid.isEmpty() || login->idToken.isEmpty()))
        co_return callback(QVException("User is not logged in."), {});
    if (login)
        request.headers.append({"Authorization", login->idToken.toUtf8()});

    const auto exchange = http.Send(request);
    co_await WaitUntil([&] { return exchange->isDone; });
    const HttpResponse& response = exchange->response;
    // Status 0 means that no HTTP answer came, so there is no body to read.
    if (response.status == 0)
        co_return callback(QVException(response.error), {});

    TrafficLog::Write(url, payload, response.body);
    const Json body = Json::parse(response.body.toStdString(), nullptr, false);
    // Tested before the parse result, because an empty body is not valid JSON either. The callback
    // gets an empty object as its answer.
    if (response.body.isEmpty() && response.error.isEmpty())
        callback(std::nullopt, Json::object());
    else if (body.is_discarded())
        callback(ErrorFrom(Json::object(), response.status), {});
    else
        HandleResponse(response.status, body, callback);
}

void WorkHorse::HandleResponse(int status, const Json& body, const APIDelegate& callback) {
    if (status == 200)
        callback(std::nullopt, body);
    else
        callback(ErrorFrom(body, status), {});
}

} // namespace API
