#pragma once

#include "core/api/APIDelegate.h"
#include "core/base/QVBehaviour.h"
#include "platform/net/Http.h"

class LoginSession;
class Session;

namespace API {

/// A client whose login can authorise calls.
class IAuthorizer {
public:
    virtual ~IAuthorizer() = default;
    virtual void RefreshSession(const QString& id, const QString& token, APIDelegate callback) = 0;
};

/// Base of the backend's clients. A call returns at once and its callback runs exactly once: before the
/// call returns when nothing can be sent, else on a later step of the loop.
class Base : public QVBehaviour {
    Q_OBJECT
    QML_ANONYMOUS
public:
    /// `method` is the logical one. `authorizer` and `login` are both given or both null.
    void CallWebAPI(const QString& url, const QByteArray& payload, APIDelegate callback,
                    const QByteArray& method, const IAuthorizer* authorizer, const LoginSession* login);
    void CallWebAPIAndCallback(auto&&... arguments) {
        CallWebAPI(std::forward<decltype(arguments)>(arguments)...);
    }
    /// A researcher is logged in.
    bool IsLoggedIn() const;

protected:
    enum class As { Nobody, Sync, Researcher };

    /// `urlSetting` names the build setting that holds this client's base URL.
    explicit Base(const char* urlSetting) : urlSetting(urlSetting) {}

    void OnStart() override;

    /// Each of `arguments` fills one "{n}" of `path`, and stays within that one segment.
    void Call(As login, const QByteArray& method, const QString& path, const QStringList& arguments,
              const APIDelegate& callback, const Json& body = Json::object());

private:
    const char* urlSetting;
    Session* session = nullptr;
    HttpClient http;
};

} // namespace API
