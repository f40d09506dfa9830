#include "core/api/Base.h"

#include "core/api/Researchers.h"
#include "core/api/Sync.h"
#include "core/api/WorkHorse.h"
#include "core/session/Session.h"
#include "core/util/NetworkUtility.h"
#include "platform/base/BuildSettings.h"

namespace API {

// A client takes no part in the start-up protocol.
void Base::OnStart() {
    session = SessionService<Session>();
}

bool Base::IsLoggedIn() const {
    return !session->researcherSession->uid.isEmpty();
}

void Base::CallWebAPI(const QString& url, const QByteArray& payload, APIDelegate callback,
                      const QByteArray& method, const IAuthorizer* authorizer, const LoginSession* login) {
    if (NetworkUtility::IsUserOnline())
        StartRoutine(WorkHorse::HandleRequest(http, url, payload, std::move(callback), method,
                                              authorizer ? login : nullptr));
    else
        callback(QVException("You are currently offline."), {});
}

void Base::Call(As login, const QByteArray& method, const QString& path, const QStringList& arguments,
                const APIDelegate& callback, const Json& body) {
    QStringList segments;
    for (const QString& argument : arguments) {
        // No escaping keeps these two from being read as steps in the path.
        if (argument == "." || argument == "..")
            return callback(QVException("This name or ID is not valid."), {});
        segments << QUrl::toPercentEncoding(argument, "@,:");
    }
    const QString url = BuildSettings::Get().Text(urlSetting) + FillPlaceholders(path, segments);
    const auto payload = QByteArray::fromStdString(body.dump());

    switch (login) {
    case As::Nobody: return CallWebAPI(url, payload, callback, method, nullptr, nullptr);
    case As::Sync: {
        const auto send = [=, this] {
            CallWebAPI(url, payload, callback, method, SessionService<Sync>(), session->syncSession);
        };
        if (!session->syncSession->uid.isEmpty() || !NetworkUtility::IsUserOnline())
            return send();
        // The start-up screen may have found no backend; it may be back by now.
        const auto loggedIn = [=](const Failure& error) { error ? callback(error, {}) : send(); };
        return SessionService<Sync>()->LogInSharedAccount({this, loggedIn});
    }
    case As::Researcher:
        return CallWebAPI(url, payload, callback, method, SessionService<Researchers>(),
                          session->researcherSession);
    }
}

} // namespace API
