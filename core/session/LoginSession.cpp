#include "core/session/LoginSession.h"

#include "platform/base/Clock.h"

namespace {

constexpr int REFRESH_MARGIN_SECONDS = 300;

QString TextAt(const Json& answer, const char* path) {
    const Json::json_pointer pointer(path);
    if (!answer.contains(pointer) || answer[pointer].is_null())
        return {};
    const Json& value = answer[pointer];
    return value.is_string() ? value.get<QString>() : QString::fromStdString(value.dump());
}

} // namespace

bool LoginSession::Cache(const QString& name, const Json& answer) {
    refreshToken = TextAt(answer, "/refreshToken/token");
    accessToken = TextAt(answer, "/accessToken/jwtToken");
    accessTokenExpiresAt = TextAt(answer, "/accessToken/payload/exp").toLongLong();
    idToken = TextAt(answer, "/idToken/jwtToken");
    idTokenExpiresAt = TextAt(answer, "/idToken/payload/exp").toLongLong();
    // Every call made with it would go out without its "Authorization" header.
    uid = idToken.isEmpty() ? QString() : name;
    return !uid.isEmpty();
}

bool LoginSession::NeedsRefresh() const {
    return idTokenExpiresAt < Clock::Get().Wall().toSecsSinceEpoch() + REFRESH_MARGIN_SECONDS;
}
