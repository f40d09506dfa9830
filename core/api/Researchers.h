#pragma once

#include "core/api/Base.h"

namespace API {

/// Researchers' accounts.
class Researchers : public Base, public IAuthorizer {
    Q_OBJECT
    QML_ELEMENT
public:
    Researchers() : Base("researchersUrl") {}

    void Signup(const QString& rid, const QString& password, APIDelegate callback);
    void ConfirmSignup(const QString& rid, const QString& confirmationCode, APIDelegate callback);
    void Login(const QString& rid, const QString& password, APIDelegate callback);
    void RefreshSession(const QString& rid, const QString& token, APIDelegate callback) override;
    void ForgotPassword(const QString& rid, APIDelegate callback);
    void NewPassword(const QString& rid, const QString& confirmationCode, const QString& password,
                     APIDelegate callback);
    void ChangePassword(const QString& rid, const QString& oldPassword, const QString& newPassword,
                        APIDelegate callback);
    void Read(const QString& rid, APIDelegate callback);
    void ReadStudies(const QString& rid, APIDelegate callback);
};

} // namespace API
