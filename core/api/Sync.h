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
};

} // namespace API
