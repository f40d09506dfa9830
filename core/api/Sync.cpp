/*
 * Sends the sync account's login calls and lets simultaneous requests for the shared login share
 * one call. The first request starts it, the later ones only queue in `waiting`, and the one
 * answer is handed to all of them.
 */
#include "core/api/Sync.h"

#include "core/session/Session.h"
#include "core/sync/SyncManager.h"
#include "core/util/CryptoExtensions.h"

namespace API {

void Sync::Login(const QString& pid, const QString& pass, APIDelegate callback) {
    Call(As::Nobody, "POST", "/sync/login", {}, callback, {{"pid", pid}, {"pass", pass}});
}

void Sync::RefreshSession(const QString& pid, const QString& token, APIDelegate callback) {
    Call(As::Sync, "POST", "/sync/refreshSession", {}, callback, {{"pid", pid}, {"token", token}});
}

void Sync::LogInSharedAccount(Callback<const Failure&> completion) {
    waiting << std::move(completion);
    // The list doubles as the "login under way" flag: a second caller makes the size 2 and
    // returns.
    if (waiting.size() > 1)
        return;
    // Deciphered only to be sent; neither is ever logged.
    const auto deciphered = [](const QString& text) {
        return CryptoExtensions::Decrypt(text).value_or(QString());
    };
    const QString user = deciphered(SyncManager::SyncUser());
    const auto answered = [this, user](Failure error, const Json& answer) {
        if (!error && !SessionService<Session>()->syncSession->Cache(user, answer))
            error = QVException("IncompleteAnswer");
        // Emptied before the callbacks run, so a callback that asks again finds the list empty and
        // starts a new login.
        for (const auto& done : std::exchange(waiting, {}))
            done(error);
    };
    Login(user, deciphered(SyncManager::SyncPass()), {this, answered});
}

} // namespace API
