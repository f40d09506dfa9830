#include "core/api/Researchers.h"

namespace API {

void Researchers::Signup(const QString& rid, const QString& password, APIDelegate callback) {
    Call(As::Nobody, "POST", "/researchers/signup", {}, callback, {{"rid", rid}, {"password", password}});
}

void Researchers::ConfirmSignup(const QString& rid, const QString& confirmationCode, APIDelegate callback) {
    Call(As::Nobody, "POST", "/researchers/signup/confirm/", {}, callback,
         {{"rid", rid}, {"confirmationCode", confirmationCode}});
}

void Researchers::Login(const QString& rid, const QString& password, APIDelegate callback) {
    Call(As::Nobody, "POST", "/researchers/login", {}, callback, {{"rid", rid}, {"password", password}});
}

void Researchers::RefreshSession(const QString& rid, const QString& token, APIDelegate callback) {
    Call(As::Nobody, "POST", "/researchers/{0}/refreshSession", {rid}, callback, {{"token", token}});
}

void Researchers::ForgotPassword(const QString& rid, APIDelegate callback) {
    Call(As::Nobody, "POST", "/researchers/forgotPassword", {}, callback, {{"rid", rid}});
}

void Researchers::NewPassword(const QString& rid, const QString& confirmationCode, const QString& password,
                              APIDelegate callback) {
    Call(As::Nobody, "POST", "/researchers/newPassword", {}, callback,
         {{"rid", rid}, {"confirmationCode", confirmationCode}, {"password", password}});
}

void Researchers::ChangePassword(const QString& rid, const QString& oldPassword, const QString& newPassword,
                                 APIDelegate callback) {
    Call(As::Researcher, "POST", "/researchers/changePassword", {}, callback,
         {{"rid", rid}, {"oldPassword", oldPassword}, {"newPassword", newPassword}});
}

void Researchers::Read(const QString& rid, APIDelegate callback) {
    Call(As::Researcher, "GET", "/researchers/{0}", {rid}, callback);
}

void Researchers::ReadStudies(const QString& rid, APIDelegate callback) {
    Call(As::Researcher, "GET", "/researchers/{0}/studies", {rid}, callback);
}

} // namespace API
