#include "core/api/Sync.h"

namespace API {

void Sync::Login(const QString& pid, const QString& pass, APIDelegate callback) {
    Call(As::Nobody, "POST", "/sync/login", {}, callback, {{"pid", pid}, {"pass", pass}});
}

void Sync::RefreshSession(const QString& pid, const QString& token, APIDelegate callback) {
    Call(As::Sync, "POST", "/sync/refreshSession", {}, callback, {{"pid", pid}, {"token", token}});
}

} // namespace API
