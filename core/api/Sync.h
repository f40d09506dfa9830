#pragma once

#include "core/api/Base.h"

namespace API {

/// The login of the sync account that all devices share.
class Sync : public Base, public IAuthorizer {
    Q_OBJECT
    QML_ELEMENT
public:
    Sync() : Base("syncUrl") {}

    void Login(const QString& pid, const QString& pass, APIDelegate callback);
    void RefreshSession(const QString& pid, const QString& token, APIDelegate callback) override;

    /// Logs the app in as the shared account of the build settings, and keeps the login in the session.
    /// Whoever asks while a login is under way waits for that one.
    void LogInSharedAccount(Callback<const Failure&> completion);

private:
    QList<Callback<const Failure&>> waiting;
};

} // namespace API
