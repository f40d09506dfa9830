/*
 * Logs the URL, request and answer of a call, each on its own line, if the debug settings ask for
 * it. Both bodies are parsed, masked in place by a recursive walk and written out again.
 */
#include "core/api/TrafficLog.h"

#include "core/session/DebugConfig.h"
#include "platform/base/Json.h"

#include <QRegularExpression>

namespace {

constexpr auto MASK = "***";
constexpr std::array SECRET_KEYS{"pass", "password", "oldPassword", "newPassword",  "token",
                                 "vid",  "idToken",  "accessToken", "refreshToken", "confirmationCode"};

void Mask(Json& node) {
    // Keeps a URL up to its question mark and replaces the rest, up to the next whitespace, with
    // the mask.
    static const QRegularExpression query(R"((https?://[^\s?]*\?)\S*)",
                                          QRegularExpression::CaseInsensitiveOption);
    if (node.is_string())
        node = node.get<QString>().replace(query, QString("\\1") + MASK);
    if (!node.is_structured())
        return;
    // Keys match exactly, case included, and the whole value is replaced, even an object. Arrays
    // have no keys and go on to the loop below.
    for (const char* key : SECRET_KEYS) {
        if (node.contains(key))
            node[key] = MASK;
    }
    for (Json& child : node)
        Mask(child);
}

QString Masked(const QByteArray& text) {
    // With `false` as the last argument, bad JSON gives a discarded value instead of an exception.
    Json document = Json::parse(text.toStdString(), nullptr, false);
    // There is no telling where the secrets are in a text that cannot be read.
    if (document.is_discarded())
        return Format("({0} bytes that are not JSON)", text.size());
    Mask(document);
    return QString::fromStdString(document.dump());
}

} // namespace

void API::TrafficLog::Write(const QString& url, const QByteArray& request, const QByteArray& response) {
    const auto* debug = TryGetComponent<DebugConfig>(Find("Session"));
    if (!debug || !debug->VerboseApiCalls)
        return;
    for (const QString& line : {url, Masked(request), Masked(response)})
        Log::Info("{0}", line);
}
