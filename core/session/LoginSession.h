#pragma once

#include "platform/base/Json.h"
#include "platform/scene/Component.h"

/// One backend login. It lives in memory only and is never refreshed.
class LoginSession : public Component {
    Q_OBJECT
    QML_ANONYMOUS
public:
    /// Keeps the login name and the tokens of a login answer. What the answer lacks becomes empty. An answer
    /// without its ID token leaves the login absent, and returns false.
    bool Cache(const QString& name, const Json& answer);
    bool NeedsRefresh() const;

    QString uid; ///< the login counts as present when this is set, and then `idToken` is too
    QString refreshToken;
    QString accessToken;
    qint64 accessTokenExpiresAt = 0; ///< seconds since 1970, UTC
    QString idToken;
    qint64 idTokenExpiresAt = 0;
};

class ResearcherSession : public LoginSession {
    Q_OBJECT
    QML_ELEMENT
};

/// The login of the shared sync account.
class SyncSession : public LoginSession {
    Q_OBJECT
    QML_ELEMENT
};
